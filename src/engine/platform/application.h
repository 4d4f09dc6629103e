#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace engine {

class HttpTransport;
struct Picture;

enum class Display {
    Window,
    Offscreen,  // draws, for screenshots and benchmarks
    None,       // runs everything but the drawing
};

struct ApplicationSettings {
    std::string title;
    std::string version;
    std::string dataFolder;   // empty: the user's XDG data folder
    std::string assetFolder;  // empty: the one beside the program
    Display display = Display::Window;
    glm::ivec2 size{1280, 720};
    bool touch = false;            // behave as a phone
    bool recordSound = false;      // into memory instead of the speakers
    std::optional<uint64_t> seed;  // none: different at every start
    HostSystem system = HostSystem::Real();
    std::shared_ptr<HttpTransport> transport;  // none: the real network
};

// Makes the engine's services and runs the frames. It is itself no service: components see only the world.
class Application {
public:
    explicit Application(const ApplicationSettings& settings);
    ~Application();

    World& GetWorld() { return world_; }

    // Runs frames in real time until the player or the game quits.
    void Run();
    void RunFrame(float seconds);

    // Whether frames are drawn when there is a display. Screenshots are drawn either way.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    // The world as it stands. It needs a display.
    Picture Screenshot();

    void SetPaused(bool paused);
    // Tells the components, gives their requests 3 s to finish, and saves. No frame may follow.
    void Quit();

private:
    void ProvideStorage(const ApplicationSettings& settings);
    void ProvideDeviceServices(const ApplicationSettings& settings);
    void ProvideDrawing();
    void PollWindow();
    void StepPhysics();
    void Draw();
    void ShowFrame();
    void FinishRequests();

    World world_;
    bool paused_ = false;
    bool focused_ = true;
    bool drawing_ = true;
};

// A service through which game code ends the application after this frame.
struct QuitRequest {
    bool requested = false;
};

}  // namespace engine
