#include "support/test_app.h"

#include "engine/net/http_client.h"
#include "engine/render/picture.h"

using namespace engine;

// SDL unloads the graphics driver with the last window, and the leak checker would then blame us for the driver's
// globals. In a test program, libraries stay loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

ApplicationSettings TestSettings() {
    return {.title = "Test", .version = "1.0.0", .display = Display::None, .seed = 1, .system = {.languageCode = "en"}};
}

ApplicationSettings OffscreenSettings(glm::ivec2 size) {
    ApplicationSettings settings = TestSettings();
    settings.display = Display::Offscreen;
    settings.size = size;
    return settings;
}

TestApp::TestApp(ApplicationSettings settings) {
    Relaunch(std::move(settings));
}

void TestApp::Relaunch(ApplicationSettings settings) {
    // Must come before emplace, which destroys the old application and its clock. The wall clock
    // then carries on from the time the old one reached.
    if (app_) wallClockStart = Service<Device>().Now();
    app_.emplace(WithStandIns(std::move(settings))).SetDrawing(false);
}

ApplicationSettings TestApp::WithStandIns(ApplicationSettings settings) {
    if (settings.dataFolder.empty()) settings.dataFolder = folder_.Path();
    if (!settings.transport) settings.transport = network_;
    // Unlike the folder and the transport, this and the wall clock are replaced even when the
    // caller has set them.
    settings.system.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    settings.system.wallClock = [this] {
        const std::chrono::duration<double> played(World().Time().UnscaledNow());
        return wallClockStart + std::chrono::round<DateTime::duration>(played);
    };
    return settings;
}

void TestApp::Step(int frames) {
    constexpr std::chrono::seconds LongestWait(30);
    for (int i = 0; i < frames; ++i) {
        if (waitForRequests) Service<HttpClient>().WaitForReplies(LongestWait);
        App().RunFrame(frameTime);
    }
}

void TestApp::Advance(float seconds) {
    // Rounds to whole frames: 0.3 s at 1/60 s a frame is 18 frames.
    Step(RoundToInt(seconds / frameTime));
}

bool TestApp::StepUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before each frame, so one that already holds costs none, and once
    // more for the result. A limit of 30 s at 1/60 s allows 1800 frames.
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

void TestApp::Screenshot(const std::string& file) {
    SavePng(App().Screenshot(), file);
}
