#pragma once

#include <functional>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

// No window, a fixed seed and, unless one is set, a fresh data folder.
engine::ApplicationSettings TestSettings();

// The real application on a stepped clock.
class TestApp {
public:
    explicit TestApp(engine::ApplicationSettings settings = TestSettings());

    LogCapture log;
    float frameTime = 1.0f / 60;  // s

    engine::Application& App() { return app_; }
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

private:
    TempFolder folder_;
    engine::Application app_;
};
