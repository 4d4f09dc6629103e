/*
 * Builds the engine's services, then runs frames until a quit is requested. Services go into
 * world_ in an order in which those that need others find them already there. A frame polls the
 * window and the network, runs the due physics steps, then updates, tasks, layout, sound and
 * drawing. With no window the same frames run but draw nothing. On a quit, unfinished requests get
 * a short while to end, and the preferences are saved.
 */
#include "engine/platform/application.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/net/curl_transport.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "engine/ui/fonts.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

constexpr std::string_view WindowIcon = "images/window_icon.png";
constexpr std::chrono::milliseconds PausedFrame{50};

// Recording wins over the display; otherwise only a visible window is heard, and an offscreen run
// is silent.
SoundOutput SoundOutputFor(const ApplicationSettings& settings) {
    if (settings.recordSound) return SoundOutput::Memory;
    return settings.display == Display::Window ? SoundOutput::Speakers : SoundOutput::None;
}

}  // namespace

Application::Application(const ApplicationSettings& settings) {
    world_.Provide<QuitRequest>();
    world_.Provide<Screen>().size = settings.size;
    world_.Provide<Random>(settings.seed ? *settings.seed : std::random_device()());
    world_.Provide<Input>(settings.touch);
    world_.Provide<Physics>(world_);
    ProvideStorage(settings);
    // Before the assets, so that the textures and meshes they keep go while the context is still there.
    if (settings.display != Display::None) {
        const Window::Settings window{settings.title, settings.size, settings.display == Display::Offscreen};
        world_.Provide<Window>(window, world_.Service<Screen>(), world_.Service<Input>());
    }
    world_.Provide<Assets>(settings.assetFolder.empty() ? Assets::FindFolder() : settings.assetFolder);
    ProvideDeviceServices(settings);
    world_.Provide<Audio>(world_.Service<Assets>(), SoundOutputFor(settings));
    world_.Provide<Fonts>();
    world_.Provide<Ui>();
    ProvideDrawing();
}

Application::~Application() = default;

void Application::ProvideStorage(const ApplicationSettings& settings) {
    // The lock comes first: a second game must not touch even the log.
    const auto& folder = world_.Provide<DataFolder>(settings.dataFolder.empty() ? DataFolder::DefaultPath().string()
                                                                                : settings.dataFolder);
    world_.Provide<LogListener>(LogToFile(folder.Path() / "holeshot.log"));
    world_.Provide<Preferences>(folder.Path() / "preferences.db");
}

// Runs after the storage and the assets, both of which it reads. The device's language picks the
// translations, and these name the culture.
void Application::ProvideDeviceServices(const ApplicationSettings& settings) {
    const auto& folder = world_.Service<DataFolder>();
    const auto& device = world_.Provide<Device>(settings.system, folder.DeviceId(), settings.version, settings.touch);
    const auto& translations = world_.Provide<Translations>(world_.Service<Assets>(), device.SystemLanguage());
    world_.Provide<Culture>(translations.CultureName());
    world_.Provide<HttpClient>(settings.transport ? settings.transport : std::make_shared<CurlTransport>());
}

void Application::ProvideDrawing() {
    world_.Provide<Stage>();
    // The stage exists without a window too, but the renderers do not, so Draw may run only when
    // there is a window.
    Window* window = world_.FindService<Window>();
    if (!window) return;
    window->SetIcon(LoadPicture(world_.Service<Assets>(), WindowIcon));
    world_.Provide<Renderer>(world_);
    world_.Provide<UiRenderer>(world_);
}

void Application::Run() {
    auto previous = std::chrono::steady_clock::now();
    while (!world_.Service<QuitRequest>().requested) {
        const auto now = std::chrono::steady_clock::now();
        // The clock moves on in paused frames too, so the time spent minimised does not arrive as
        // one long frame.
        const float seconds = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        // A paused game keeps running frames in which no time passes, so that its requests can finish.
        RunFrame(paused_ ? 0 : seconds);
        if (paused_) std::this_thread::sleep_for(PausedFrame);
    }
    Quit();
}

// Physics runs before the updates, so these find the bodies where the latest steps left them.
// Objects destroyed on the way are freed only after the late updates, and before layout and
// drawing.
void Application::RunFrame(float seconds) {
    PollWindow();
    world_.Time().BeginFrame(seconds);
    world_.Service<Input>().BeginFrame();
    world_.Service<HttpClient>().Poll();
    world_.BeginFrame();
    world_.Service<Ui>().RoutePointers(world_.Service<Input>());
    StepPhysics();
    world_.RunUpdates();
    world_.ResumeTasks(Wait::Phase::Frame);
    world_.RunLateUpdates();
    world_.FreeDestroyed();
    world_.Service<Ui>().LayOut();
    world_.Service<Audio>().Update(world_.Time().UnscaledDelta());
    ShowFrame();
    // Runs even when nothing was drawn, so that tasks waiting for the end of a frame go on without
    // a window.
    world_.ResumeTasks(Wait::Phase::EndOfFrame);
}

void Application::PollWindow() {
    Window* window = world_.FindService<Window>();
    if (!window) return;
    const Window::State& state = window->PollEvents();
    // The exchange stores the new focus and returns the old one, so the world hears of changes
    // only.
    if (std::exchange(focused_, state.focused) != state.focused) world_.NotifyFocus(focused_);
    SetPaused(state.minimised);
    // The current frame still runs to its end before Run sees the request.
    if (state.closeRequested) world_.Service<QuitRequest>().requested = true;
}

void Application::StepPhysics() {
    auto& physics = world_.Service<Physics>();
    // Fixed updates must find the objects at their true poses, not at the blended ones left by the
    // last frame. A short frame may run no step, and the closing ShowBodies blends again.
    physics.ShowBodies(1);
    while (world_.Time().NextStep()) {
        world_.RunFixedUpdates();
        physics.Step(Clock::FixedStep);
        world_.ResumeTasks(Wait::Phase::PhysicsStep);
    }
    physics.ShowBodies(world_.Time().StepFraction());
}

void Application::Draw() {
    auto& widgets = world_.Service<UiRenderer>();
    widgets.Prepare();
    // The scene is skipped when the widgets hide it; otherwise they are drawn after it, to lie on
    // top.
    if (!widgets.HidesScene()) world_.Service<Renderer>().Draw();
    widgets.Draw();
}

void Application::ShowFrame() {
    Window* window = world_.FindService<Window>();
    if (!window || !drawing_ || paused_) return;
    Draw();
    window->Present();
    if (world_.Time().Frame() == 1) LogInfo("The first frame is on the screen");
}

// Draws anew and captures without presenting, so it does not depend on ShowFrame having drawn. It
// needs a window, which may be offscreen.
Picture Application::Screenshot() {
    Draw();
    return world_.Service<Window>().Capture();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    // Listeners are told first, so that preferences they change now are in the save.
    world_.NotifyPause(paused);
    if (paused) world_.Service<Preferences>().Save();
}

void Application::Quit() {
    world_.NotifyQuit();
    world_.Service<Preferences>().Save();  // before the wait too, in case the system will not wait with us
    FinishRequests();
    // Replies that came during the wait may have changed the preferences.
    world_.Service<Preferences>().Save();
}

// Only tasks run here, and game time stands still, so nothing that waits on a timer starts a new request.
void Application::FinishRequests() {
    using namespace std::chrono_literals;
    constexpr auto Limit = 3s;
    constexpr auto Slice = 10ms;  // one silent server must not hold up what follows the other replies
    constexpr int Passes = 2;     // the second is for tasks that waited on those that ended in the first

    auto& http = world_.Service<HttpClient>();
    const auto deadline = std::chrono::steady_clock::now() + Limit;
    // Requests started by the resumed tasks keep the loop going too, but under the same deadline.
    while (http.IsBusy() && std::chrono::steady_clock::now() < deadline) {
        http.WaitForReplies(Slice);
        for (int pass = 0; pass < Passes; ++pass) {
            world_.Time().BeginFrame(0);
            world_.ResumeTasks(Wait::Phase::Frame);
        }
    }
    if (http.IsBusy()) LogWarning("Quitting with requests still unanswered after {} s", Limit.count());
}

}  // namespace engine
