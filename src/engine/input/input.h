#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_event.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 position{0};  // screen pixels
    Vec2 delta{0};     // since the last frame
    bool beganThisFrame = false;
};

struct Mouse {
    Vec2 position{0};
    Vec2 delta{0};
    bool leftButton = false;
};

struct Gamepad {
    int id = 0;
    std::array<float, static_cast<size_t>(GamepadControl::Count)> controls{};

    float operator[](GamepadControl control) const { return controls[static_cast<size_t>(control)]; }
};

// The state of the input devices. The window, or a test, sends events; they take effect at the start of the next frame.
// The left mouse button also acts as one finger. On a phone there is no mouse: its events arrive as that finger's.
class Input {
public:
    explicit Input(bool phone) : phone_(phone) {}

    // Raised once the state has been reset for a new frame and after each event applied to it, so that a press and
    // a release within one frame are both seen.
    Event<> StateChanged;
    // While set, the accelerometer is read.
    bool accelerometerEnabled = false;
    // While set, the platform sends text and shows its on-screen keyboard.
    bool textInputEnabled = false;

    void Send(InputEvent event);
    void BeginFrame();

    // This frame's events, in order.
    const std::vector<InputEvent>& Events() const { return events_; }

    bool IsHeld(Key key) const { return held_[static_cast<size_t>(key)]; }
    bool WasPressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
    // None on a phone.
    const Mouse* GetMouse() const { return phone_ ? nullptr : &mouse_; }
    // The touches in progress, oldest first.
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int id) const;
    // In the order they were plugged in.
    const std::vector<Gamepad>& Gamepads() const { return gamepads_; }
    Vec3 Acceleration() const { return accelerometerEnabled ? acceleration_ : Vec3(0); }

private:
    bool AdaptToPhone(InputEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const GamepadConnectionEvent& event);
    void Apply(const GamepadEvent& event);
    void Apply(const AccelerometerEvent& event) { acceleration_ = event.acceleration; }
    void Apply(const TextEvent&) {}
    void Apply(const WheelEvent&) {}

    bool phone_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    std::bitset<static_cast<size_t>(Key::Count)> held_;
    std::bitset<static_cast<size_t>(Key::Count)> pressed_;
    Mouse mouse_;
    bool mouseWasSeen_ = false;
    std::vector<Touch> touches_;
    std::vector<Gamepad> gamepads_;
    Vec3 acceleration_{0};
};

}  // namespace engine
