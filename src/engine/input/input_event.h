#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

// clang-format off
// Keys by their place on the keyboard, whatever the layout.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadDivide, NumpadMultiply, NumpadMinus, NumpadPlus, NumpadEnter,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Space, Enter, Backspace, Delete, Minus, Equals, F2, F3,
    Count
};

// Buttons read 0 or 1, triggers 0..1, sticks -1..1 with y up.
enum class GamepadControl {
    ButtonSouth, ButtonEast, ButtonWest, ButtonNorth, LeftShoulder, RightShoulder, LeftStickPress, RightStickPress,
    DpadLeft, DpadRight, DpadUp, DpadDown, LeftTrigger, RightTrigger, LeftStickX, LeftStickY, RightStickX, RightStickY,
    Count
};
// clang-format on

struct KeyEvent {
    Key key;
    bool down;  // a held key repeats its down event
};

// Typed or pasted text, in UTF-8.
struct TextEvent {
    std::string text;
};

enum class PointerPhase { Down, Move, Up, Cancel };

// The mouse (Down and Up are its left button) or one finger.
struct PointerEvent {
    static constexpr int Mouse = -1;

    int id;  // Mouse, or a finger from 0
    PointerPhase phase;
    Vec2 position;  // screen pixels
};

struct WheelEvent {
    Vec2 notches;  // positive to the right and away from the player
    Vec2 position;
};

struct GamepadConnectionEvent {
    int gamepad;
    bool connected;
};

struct GamepadEvent {
    int gamepad;
    GamepadControl control;
    float value;
};

struct AccelerometerEvent {
    Vec3 acceleration;  // g
};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, WheelEvent, GamepadConnectionEvent, GamepadEvent,
                                AccelerometerEvent>;

}  // namespace engine
