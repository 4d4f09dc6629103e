/*
 * Owns SDL's video system, the window and its OpenGL ES context, and sets the pace of the frames.
 * The constructor opens a plain window to learn what draws, and may replace it with a multisampled
 * one. PollEvents then keeps State and the shared Screen up to date while passing events to
 * DeviceEvents, and Present shows what was drawn. Capture reads the frame back, so it has to come
 * before Present.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/device_events.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr int GpuSamples = 4;
constexpr int UsualRefreshRate = 60;  // Hz
constexpr glm::ivec2 SmallestWindow{320, 180};

std::string_view RendererName() {
    // glGetString gives null on failure, and a string_view must not be made from null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool IsSoftwareRenderer(std::string_view name) {
    const std::string_view known[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    // Renderer names carry further details, such as "llvmpipe (LLVM ...)", so finding a part is
    // enough.
    return std::ranges::any_of(known, [name](auto part) { return name.find(part) != name.npos; });
}

// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver named through the hint or its environment variable is a deliberate choice and is
    // accepted, as is the one the Video constructor sets.
    return (driver == "offscreen" || driver == "dummy") && !(wanted && *wanted);
}

void Note(const SDL_WindowEvent& event, Window::State& state) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: state.minimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: state.minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: state.focused = false; break;
    }
}

void Note(const SDL_Event& event, Window::State& state) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: state.closeRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: state.minimised = true; break;
        case SDL_APP_DIDENTERFOREGROUND: state.minimised = false; break;
        case SDL_WINDOWEVENT: Note(event.window, state); break;
    }
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // The override priority makes this win over a driver set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would also report each touch as a mouse event, and the game would see two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && !FellBackToNoDisplay()) return;
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw FatalError("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Settings& settings, Screen& screen, Input& input)
    : video_(settings.offscreen),
      screen_(screen),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext),
      offscreen_(settings.offscreen) {
    // The first window is a probe. A software renderer keeps it; otherwise a multisampled one is
    // tried, and a plain one again if that fails.
    bool opened = Open(settings, 0);
    software_ = opened && IsSoftwareRenderer(RendererName());
    // Only a context tells what draws, and multisampling has to be chosen before the window is made.
    if (opened && !software_) opened = Open(settings, GpuSamples) || Open(settings, 0);
    if (!opened) throw FatalError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    LogInfo("Drawing with {}", RendererName());

    // Vertical sync counts as on only if the driver accepts it. WaitForNextFrame chooses its limit
    // by this.
    synchronised_ = !offscreen_ && !software_ && SDL_GL_SetSwapInterval(1) == 0;
    // The minimum never exceeds the size asked for: a 200 by 100 window gets that as its minimum,
    // not 320 by 180.
    SDL_SetWindowMinimumSize(window_.get(), std::min(SmallestWindow.x, settings.size.x),
                             std::min(SmallestWindow.y, settings.size.y));
    // Windows are created hidden, so the probe is never seen.
    SDL_ShowWindow(window_.get());
    MeasureScreen();
    if (!offscreen_) devices_ = std::make_unique<DeviceEvents>(*window_, screen, input);
}

// DeviceEvents is a complete type only here. Members are destroyed in reverse order: devices,
// context, window and finally video_, which shuts SDL down.
Window::~Window() = default;

bool Window::Open(const Settings& settings, int samples) {
    // The context goes before the window it belongs to. The attributes below must be set before
    // the new window is created, as they choose its pixel format.
    context_.reset();
    window_.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_.reset(SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    // Creating the context also makes it current, so the renderer's name can be asked for straight
    // away.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

bool Window::HasExtension(const char* name) const {
    return SDL_GL_ExtensionSupported(name);
}

void Window::SetIcon(const Picture& icon) {
    // The surface borrows the picture's bytes, 4 to a pixel, and SDL copies them for the icon.
    // Freeing the surface leaves the picture intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.bytes.data()), icon.size.x,
                                                              icon.size.y, 32, icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::MeasureScreen() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    // At least one pixel each way, so that the camera's aspect ratio never divides by zero.
    screen_.size = glm::max(pixels, 1);
}

const Window::State& Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Measured before the event is translated, so that positions are scaled to the new size.
        if (event.type == SDL_WINDOWEVENT) MeasureScreen();
        Note(event, state_);
        if (devices_) devices_->Translate(event);
    }
    if (devices_) devices_->FollowInputSwitches();
    return state_;
}

Picture Window::Capture() const {
    Picture picture = Picture::Filled(screen_.size, {});
    const auto rowSize = static_cast<ptrdiff_t>(picture.size.x) * 4;
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // OpenGL returns the bottom row first, so rows are swapped from both ends inwards: with 720
    // rows, 0 with 719 and at last 359 with 360. An odd middle row stays in place.
    for (int top = 0, bottom = picture.size.y - 1; top < bottom; ++top, --bottom) {
        const auto row = picture.bytes.begin() + top * rowSize;
        std::swap_ranges(row, row + rowSize, picture.bytes.begin() + bottom * rowSize);
    }
    // Blending can leave any alpha in the frame, and the picture has to be opaque.
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

void Window::Present() {
    // With nothing to show, it only waits for the drawing to finish, and no frame limit applies.
    if (offscreen_) return glFinish();
    SDL_GL_SwapWindow(window_.get());
    WaitForNextFrame();
}

// A driver may promise vertical sync and not wait, so the limit stays on, a little above the display's rate.
void Window::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // A synchronised 144 Hz display is limited to 158.4 frames a second, about 6.3 ms each.
    // Software drawing, an unknown rate of 0 and displays below 60 Hz count as 60.
    const double rate = std::max(software_ ? 0 : mode.refresh_rate, UsualRefreshRate) * (synchronised_ ? 1.1 : 1.0);
    const std::chrono::nanoseconds period(static_cast<int64_t>(1e9 / rate));
    // After a late frame the schedule restarts from now, so the following frames do not rush to
    // catch up.
    nextFrame_ = std::max(nextFrame_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace engine
