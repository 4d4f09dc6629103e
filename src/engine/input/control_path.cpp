/*
 * Turns a textual path into a Control, whose read function fetches the value from Input whenever
 * it is called. FindControl chooses the device by prefix and passes the rest of the path to that
 * device's lookup. The readers capture enumeration values and not the text, so the path may be
 * discarded afterwards. An unknown path gives an empty optional.
 */
#include "engine/input/control_path.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"

namespace engine {
namespace {

// Applies to everything read through OnGamepad, buttons and triggers included.
constexpr float StickDeadZone = 0.125f;

// Both in the order of their enumerations.
// clang-format off
constexpr auto KeyNames = std::to_array<std::string_view>({
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "numpadDivide", "numpadMultiply", "numpadMinus", "numpadPlus", "numpadEnter",
    "leftArrow", "rightArrow", "upArrow", "downArrow", "home", "end",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "space", "enter", "backspace", "delete", "minus", "equals", "f2", "f3"});
constexpr auto GamepadNames = std::to_array<std::string_view>({
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
    "leftStickPress", "rightStickPress", "dpad/left", "dpad/right", "dpad/up", "dpad/down",
    "leftTrigger", "rightTrigger", "leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y"});
// clang-format on
static_assert(KeyNames.size() == static_cast<size_t>(Key::Count));
// These checks compare only the counts. Names in the wrong order would still compile and bind the
// wrong controls.
static_assert(GamepadNames.size() == static_cast<size_t>(GamepadControl::Count));

template <class Enum, class Names>
std::optional<Enum> Named(const Names& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // The position in the table is the enumeration value: "c" is at index 2 and becomes the key
    // with value 2.
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

// A single key is passed twice. Held reads as 1 in x, released as 0.
Control EitherKey(Key first, Key second) {
    return {DeviceKind::Keyboard,
            [=](const Input& input, int) { return Vec2(input.IsHeld(first) || input.IsHeld(second), 0); }};
}

Control OnGamepad(GamepadControl x, std::optional<GamepadControl> y = {}) {
    return {DeviceKind::Gamepad, [=](const Input& input, int id) {
                // The id must belong to a connected gamepad, because the search result is used
                // unchecked. InputActionAsset takes its ids from the same list.
                const Gamepad& gamepad = *std::ranges::find(input.Gamepads(), id, &Gamepad::id);
                const Vec2 value(gamepad[x], y ? gamepad[*y] : 0);
                // The length of the whole vector counts: a stick at (0.1, 0.1) has length 0.141
                // and passes unchanged, while its x axis bound alone at 0.1 reads as zero.
                return glm::length(value) > StickDeadZone ? value : Vec2(0);
            }};
}

Vec2 MouseDelta(const Input& input, int) {
    // On a phone GetMouse returns null, and the movement is zero.
    return input.GetMouse() ? input.GetMouse()->delta : Vec2(0);
}

// The first real finger: the mouse's own has been counted as the mouse.
Vec2 TouchDelta(const Input& input, int) {
    for (const Touch& touch : input.Touches()) {
        if (touch.id != PointerEvent::Mouse) return touch.delta;
    }
    return Vec2(0);
}

std::optional<Control> FindKeyboardControl(std::string_view name) {
    if (name == "alt") return EitherKey(Key::LeftAlt, Key::RightAlt);
    if (const auto key = Named<Key>(KeyNames, name)) return EitherKey(*key, *key);
    return std::nullopt;
}

std::optional<Control> FindGamepadControl(std::string_view name) {
    if (name == "leftStick") return OnGamepad(GamepadControl::LeftStickX, GamepadControl::LeftStickY);
    if (name == "rightStick") return OnGamepad(GamepadControl::RightStickX, GamepadControl::RightStickY);
    if (const auto control = Named<GamepadControl>(GamepadNames, name)) return OnGamepad(*control);
    return std::nullopt;
}

}  // namespace

std::optional<Control> FindControl(std::string_view path) {
    // Cuts at the first slash only, so "<Gamepad>/dpad/left" leaves "dpad/left". Without a slash,
    // find gives npos, which wraps to 0 and keeps the whole path; no prefix below matches it then.
    const std::string_view name = path.substr(path.find('/') + 1);
    if (path.starts_with("<Keyboard>/")) return FindKeyboardControl(name);
    if (path.starts_with("<Gamepad>/")) return FindGamepadControl(name);
    if (path == "<Mouse>/delta") return Control{DeviceKind::Mouse, MouseDelta};
    if (path == "<Touchscreen>/delta") return Control{DeviceKind::Touchscreen, TouchDelta};
    return std::nullopt;
}

}  // namespace engine
