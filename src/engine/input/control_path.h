#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Input;

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad };

struct InputDevice {
    DeviceKind kind = DeviceKind::Keyboard;
    int id = 0;  // tells gamepads apart

    bool operator==(const InputDevice&) const = default;
};

// A key, button, axis, stick or movement, on any device of one kind. All but sticks and movements read in x alone.
struct Control {
    DeviceKind kind = DeviceKind::Keyboard;
    std::function<Vec2(const Input&, int deviceId)> read;
};

// The control named by a path such as "<Keyboard>/leftShift" or "<Gamepad>/leftStick/x".
std::optional<Control> FindControl(std::string_view path);

}  // namespace engine
