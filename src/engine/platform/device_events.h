#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;
struct Screen;

// Turns SDL's keyboard, mouse, touch, gamepad and sensor events into Input's.
class DeviceEvents {
public:
    DeviceEvents(SDL_Window& window, const Screen& screen, Input& input);

    void Translate(const SDL_Event& event);
    // Starts and stops text input and the accelerometer as Input asks.
    void FollowInputSwitches();

private:
    // An open SDL device, closed with the last copy.
    using Device = std::shared_ptr<void>;

    void OnKey(const SDL_Event& event);
    void Paste();
    void OnMouseButton(const SDL_Event& event);
    void OnWheel(const SDL_Event& event);
    void OnFinger(const SDL_Event& event, PointerPhase phase);
    void OnGamepadAdded(int deviceIndex);
    void OnGamepadRemoved(int gamepad);
    void OnGamepadButton(const SDL_Event& event);
    void OnGamepadAxis(const SDL_Event& event);
    void OnSensor(const SDL_Event& event);
    Vec2 ToScreen(int windowX, int windowY) const;

    SDL_Window& window_;
    const Screen& screen_;
    Input& input_;
    std::map<int64_t, int> fingers_;  // SDL's ids to ours
    std::map<int, Device> gamepads_;
    Device accelerometer_;
    bool accelerometerWanted_ = false;
};

}  // namespace engine
