#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "support/log_capture.h"
#include "support/scripted_transport.h"
#include "support/temp_folder.h"

// No window, a fixed seed, English and, unless one is set, a fresh data folder.
engine::ApplicationSettings TestSettings();
// The same with a display that nobody sees, for screenshots.
engine::ApplicationSettings OffscreenSettings(glm::ivec2 size = {1280, 720});

// The real application on a stepped clock.
class TestApp {
public:
    explicit TestApp(engine::ApplicationSettings settings = TestSettings());

    LogCapture log;
    float frameTime = 1.0f / 60;  // s
    // Each frame first waits for the real requests under way, so a reply always comes in the frame after its request.
    bool waitForRequests = true;
    // The wall clock reads this plus the unscaled game time.
    engine::DateTime wallClockStart = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
    std::vector<std::string> openedUrls;

    engine::Application& App() { return app_; }
    ScriptedTransport& Network() { return *network_; }
    engine::World& World() { return app_.GetWorld(); }
    engine::SceneObject& Scene() { return World().Scenes().ActiveRoot(); }
    template <class T>
    T& Service() {
        return World().Service<T>();
    }

    void Step(int frames = 1);
    void Advance(float seconds);
    // Steps until the condition holds; false if it still does not after `limit` seconds of game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limit = 30);

    // Sends the event and runs the frame that handles it.
    void Send(engine::InputEvent event);
    void Press(engine::Key key);

    // Draws the world as it stands into a PNG file; it needs OffscreenSettings. Stepping draws nothing, unless
    // App().SetDrawing asks for it.
    void Screenshot(const std::string& file);

private:
    engine::ApplicationSettings WithStandIns(engine::ApplicationSettings settings);

    TempFolder folder_;
    std::shared_ptr<ScriptedTransport> network_ = std::make_shared<ScriptedTransport>();
    engine::Application app_;
};
