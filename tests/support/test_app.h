#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/widget.h"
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

    engine::Application& App() { return *app_; }
    ScriptedTransport& Network() { return *network_; }
    engine::World& World() { return app_->GetWorld(); }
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

    // Widgets go by name, or by a path of names that may skip levels ("Shop/Fiastro/ItemName"); of several, the one on
    // the frontmost canvas counts. Naming one that is not shown throws, which fails the test.

    // None when it is missing or hidden.
    engine::Widget* FindWidget(std::string_view path);
    engine::Widget& GetWidget(std::string_view path);
    bool IsShown(std::string_view path) { return FindWidget(path) != nullptr; }
    // The text of the first label on or below the widget.
    std::string TextOf(std::string_view path);
    // Scrolls the widget into view and returns its centre on the screen. Throws when something else is in front.
    engine::Vec2 Reach(const engine::Widget& widget);
    // A finger's press and release, a frame each.
    void Tap(std::string_view path) { Tap(GetWidget(path).Object()); }
    void Tap(const engine::SceneObject& object);
    void TapAt(engine::Vec2 screenPoint);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    // Taps the text field and types at the end of its text.
    void Type(std::string_view path, std::string text);
    // One line for each label that is cut, button or label out of reach, and missing picture among the shown widgets.
    std::vector<std::string> LayoutProblems();

    // Draws the world as it stands into a PNG file; it needs OffscreenSettings. Stepping draws nothing, unless
    // App().SetDrawing asks for it.
    void Screenshot(const std::string& file);

protected:
    // Ends the application, without a quit, and starts another on the same data folder, network and wall clock.
    void Relaunch(engine::ApplicationSettings settings);
    void EndApplication() { app_.reset(); }

private:
    engine::ApplicationSettings WithStandIns(engine::ApplicationSettings settings);

    TempFolder folder_;
    std::shared_ptr<ScriptedTransport> network_ = std::make_shared<ScriptedTransport>();
    std::optional<engine::Application> app_;
};
