#include "support/test_app.h"

using namespace engine;

namespace {

ApplicationSettings WithDataFolder(ApplicationSettings settings, const TempFolder& fallback) {
    if (settings.dataFolder.empty()) settings.dataFolder = fallback.Path();
    return settings;
}

}  // namespace

ApplicationSettings TestSettings() {
    return {.title = "Test", .version = "1.0.0", .display = Display::None, .seed = 1};
}

TestApp::TestApp(ApplicationSettings settings) : app_(WithDataFolder(std::move(settings), folder_)) {}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_.RunFrame(frameTime);
}

void TestApp::Advance(float seconds) {
    Step(RoundToInt(seconds / frameTime));
}

bool TestApp::StepUntil(const std::function<bool()>& condition, float limit) {
    for (int frames = RoundToInt(limit / frameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void TestApp::Send(InputEvent event) {
    Service<Input>().Send(std::move(event));
    Step();
}

void TestApp::Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}
