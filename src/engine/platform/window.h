#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/picture.h"

struct SDL_Window;

namespace engine {

class DeviceEvents;
class Input;
struct Screen;

// The game's window and its OpenGL ES 3.0 context. The world has this service only when something is drawn.
// No display, or no such context, is a FatalError.
class Window {
public:
    struct Settings {
        std::string title;
        glm::ivec2 size;
        bool offscreen = false;
    };

    // What the player or the system has done to the window.
    struct State {
        bool minimised = false;
        bool focused = true;
        bool closeRequested = false;  // also by SIGINT and SIGTERM
    };

    Window(const Settings& settings, Screen& screen, Input& input);
    ~Window();

    // True when the processor does the drawing, so that multisampling and fine filtering cost too much.
    bool IsSoftware() const { return software_; }
    bool HasExtension(const char* name) const;
    void SetIcon(const Picture& icon);

    // Sends what the devices did to Input and keeps Screen current.
    const State& PollEvents();
    // What has been drawn since the last Present.
    Picture Capture() const;
    // Shows the frame. On a display it then waits until the next one is due.
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    bool Open(const Settings& settings, int samples);
    void MeasureScreen();
    void WaitForNextFrame();

    Video video_;
    Screen& screen_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<DeviceEvents> devices_;
    State state_;
    bool offscreen_;
    bool software_ = false;
    bool synchronised_ = false;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace engine
