/*
 * Turns SDL events into the game's own and sends them to Input at once. Translate picks a handler
 * by type; the handler looks codes up in the tables or converts positions to Screen pixels, and
 * drops what has no counterpart. Fingers and open gamepads are remembered between events, so that
 * later ones can be matched to them. FollowInputSwitches works the other way, applying Input's
 * switches to SDL.
 */
#include "engine/platform/device_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// Keys outside the two runs that KeyAt computes. Keypad 0 is here because SDL numbers it after
// keypad 9, not before keypad 1.
constexpr std::pair<int, Key> NamedKeys[] = {
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
};

constexpr std::pair<int, GamepadControl> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadControl::ButtonSouth},
    {SDL_CONTROLLER_BUTTON_B, GamepadControl::ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, GamepadControl::ButtonWest},
    {SDL_CONTROLLER_BUTTON_Y, GamepadControl::ButtonNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadControl::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadControl::RightStickPress},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadControl::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadControl::DpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadControl::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadControl::DpadDown},
};

constexpr std::pair<int, GamepadControl> Axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadControl::LeftStickX},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadControl::LeftStickY},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadControl::RightStickX},
    {SDL_CONTROLLER_AXIS_RIGHTY, GamepadControl::RightStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadControl::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadControl::RightTrigger},
};

template <class T, size_t Size>
std::optional<T> LookUp(const std::pair<int, T> (&table)[Size], int code) {
    // A linear search is enough for tables this short. A code that is not listed gives nullopt,
    // and the callers then drop the event.
    const auto* found = std::ranges::find(table, code, &std::pair<int, T>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

std::optional<Key> KeyAt(SDL_Scancode code) {
    // This relies on Key listing A to Z and Numpad1 to Numpad9 without gaps, in SDL's order: D
    // lies 3 after A in both. A value inserted into either run would shift the keys behind it.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return after(Key::Numpad1, code - SDL_SCANCODE_KP_1);
    return LookUp(NamedKeys, code);
}

// Gives the first accelerometer, opened, or null when there are no sensors to use. The caller has
// to close it.
SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

// The sensor's axes stay with the device; the game's turn with the picture.
Vec3 ToPictureAxes(Vec3 device, SDL_DisplayOrientation orientation) {
    // In landscape the device's left edge points down, so a pull of (-1, 0, 0) along its own axes
    // becomes (0, -1, 0), down in the picture. Portrait and an unknown orientation leave the axes
    // alone.
    switch (orientation) {
        case SDL_ORIENTATION_LANDSCAPE: return {-device.y, device.x, device.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {device.y, -device.x, device.z};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-device.x, -device.y, device.z};
        default: return device;
    }
}

}  // namespace

DeviceEvents::DeviceEvents(SDL_Window& window, const Screen& screen, Input& input)
    : window_(window), screen_(screen), input_(input) {
    // A failure is only logged, since the other devices work without gamepads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Gamepads are not available: {}", SDL_GetError());
}

void DeviceEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event);
        case SDL_TEXTINPUT: return input_.Send(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
            return input_.Send(
                PointerEvent{PointerEvent::Mouse, PointerPhase::Move, ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event);
        case SDL_MOUSEWHEEL: return OnWheel(event);
        case SDL_FINGERDOWN: return OnFinger(event, PointerPhase::Down);
        case SDL_FINGERMOTION: return OnFinger(event, PointerPhase::Move);
        case SDL_FINGERUP: return OnFinger(event, PointerPhase::Up);
        // For an added gamepad SDL gives its index in the present list; for removal, buttons and
        // axes it gives the instance id, which stays the same while the gamepad is connected.
        case SDL_CONTROLLERDEVICEADDED: return OnGamepadAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return OnGamepadRemoved(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return OnGamepadButton(event);
        case SDL_CONTROLLERAXISMOTION: return OnGamepadAxis(event);
        case SDL_SENSORUPDATE: return OnSensor(event);
    }
}

void DeviceEvents::FollowInputSwitches() {
    // This runs after every poll, so SDL is called only when its state differs from the switch.
    if (input_.textInputEnabled && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!input_.textInputEnabled && SDL_IsTextInputActive()) SDL_StopTextInput();

    // Stores the new wish and compares the old one with it, so a sensor is opened or closed only
    // on a change. If opening fails, it is tried again only after the switch has gone off and on.
    if (std::exchange(accelerometerWanted_, input_.accelerometerEnabled) == input_.accelerometerEnabled) return;
    SDL_Sensor* sensor = accelerometerWanted_ ? OpenAccelerometer() : nullptr;
    // The assignment closes the sensor held before. With no sensor the pointer stays plainly null,
    // so SDL_SensorClose never gets a null.
    accelerometer_ = sensor ? Device(sensor, SDL_SensorClose) : nullptr;
}

void DeviceEvents::OnKey(const SDL_Event& event) {
    // Scancodes name places on the keyboard, so a key keeps its meaning under any layout. Typed
    // characters come separately, as text events.
    const std::optional<Key> key = KeyAt(event.key.keysym.scancode);
    if (!key) return;
    const bool down = event.type == SDL_KEYDOWN;
    input_.Send(KeyEvent{*key, down});
    // Ctrl+V produces no text event in SDL, so the clipboard is sent as if it had been typed. The
    // key event itself has already gone out.
    if (down && key == Key::V && (event.key.keysym.mod & KMOD_CTRL) && input_.textInputEnabled) Paste();
}

void DeviceEvents::Paste() {
    // SDL hands over an allocated copy that must be freed with SDL_free. An empty clipboard gives
    // an empty string, and nothing is sent.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text) input_.Send(TextEvent{text.get()});
}

void DeviceEvents::OnMouseButton(const SDL_Event& event) {
    // The mouse acts as a single pointer, pressed by the left button alone.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const PointerPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
    input_.Send(PointerEvent{PointerEvent::Mouse, phase, ToScreen(event.button.x, event.button.y)});
}

void DeviceEvents::OnWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    input_.Send(WheelEvent{{wheel.preciseX, wheel.preciseY}, ToScreen(wheel.mouseX, wheel.mouseY)});
}

void DeviceEvents::OnFinger(const SDL_Event& event, PointerPhase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (phase == PointerPhase::Down) {
        // Takes the lowest number not in use. With fingers 0 and 1 down, lifting 0 and touching
        // again gives 0 once more, while the other finger stays 1.
        int free = 0;
        while (std::ranges::any_of(fingers_, [free](const auto& finger) { return finger.second == free; })) ++free;
        fingers_.emplace(touch.fingerId, free);
    }
    const auto finger = fingers_.find(touch.fingerId);
    // A move or release of a finger whose press was not recorded is dropped.
    if (finger == fingers_.end()) return;
    // SDL gives touches as fractions from the top left, so y is turned over: (0.25, 0.25) on 1280
    // by 720 becomes (320, 540).
    input_.Send(PointerEvent{finger->second, phase, Vec2(touch.x, 1 - touch.y) * screen_.size});
    // The number is freed only after the release has been sent with it.
    if (phase == PointerPhase::Up) fingers_.erase(finger);
}

void DeviceEvents::OnGamepadAdded(int deviceIndex) {
    // SDL sends button and axis events only for gamepads that have been opened.
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int gamepad = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // If the id is already known, nothing is added: the extra handle is closed again and no second
    // connection is reported.
    if (gamepads_.emplace(gamepad, Device(controller, SDL_GameControllerClose)).second) {
        input_.Send(GamepadConnectionEvent{gamepad, true});
    }
}

void DeviceEvents::OnGamepadRemoved(int gamepad) {
    // Erasing drops the stored handle, which closes the gamepad. An unknown id is ignored.
    if (gamepads_.erase(gamepad) > 0) input_.Send(GamepadConnectionEvent{gamepad, false});
}

void DeviceEvents::OnGamepadButton(const SDL_Event& event) {
    if (const auto control = LookUp(Buttons, event.cbutton.button)) {
        // Buttons report 1 or 0, so they can share one event type with sticks and triggers.
        input_.Send(GamepadEvent{event.cbutton.which, *control, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f});
    }
}

void DeviceEvents::OnGamepadAxis(const SDL_Event& event) {
    const auto control = LookUp(Axes, event.caxis.axis);
    if (!control) return;
    // The range is lopsided, -32768 to 32767: dividing by 32767 takes the lowest value just past
    // -1, and the limit brings it back.
    const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    // SDL's stick Y grows downwards and the game's upwards, so a stick pulled fully down, 32767,
    // is sent as -1. Triggers keep their sign.
    const bool pointsDown = control == GamepadControl::LeftStickY || control == GamepadControl::RightStickY;
    input_.Send(GamepadEvent{event.caxis.which, *control, pointsDown ? -value : value});
}

// The sensor measures the force that holds the device up; the game wants the pull of gravity.
void DeviceEvents::OnSensor(const SDL_Event& event) {
    // The result is in units of standard gravity: lying still with the screen up, a device
    // measures about 9.81 on z, which becomes -1.
    const Vec3 pull = -Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) / SDL_STANDARD_GRAVITY;
    input_.Send(
        AccelerometerEvent{ToPictureAxes(pull, SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(&window_)))});
}

// On a high-density screen a window unit is more than one pixel.
Vec2 DeviceEvents::ToScreen(int windowX, int windowY) const {
    glm::ivec2 units;
    SDL_GetWindowSize(&window_, &units.x, &units.y);
    // The halves aim at the middle of a window unit, and y is counted from the bottom. In a window
    // of 640 by 360 units with 1280 by 720 pixels, (0, 0) becomes (1, 719). The lower limit of 1
    // prevents division by zero.
    return Vec2(static_cast<float>(windowX) + 0.5f, static_cast<float>(units.y - windowY) - 0.5f) * Vec2(screen_.size) /
           Vec2(glm::max(units, 1));
}

}  // namespace engine
