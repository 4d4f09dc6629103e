/*
 * Turns queued events into the state of keys, mouse, fingers and gamepads. Send only queues;
 * BeginFrame clears what lasts one frame, then applies the events one by one and raises
 * StateChanged after each, so subscribers see every step between.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int MouseFinger = 1000;  // clear of the ids of real fingers

}  // namespace

void Input::Send(InputEvent event) {
    queued_.push_back(std::move(event));
}

void Input::BeginFrame() {
    events_.clear();
    pressed_.reset();
    mouse_.delta = Vec2(0);
    // Keeps the id and position; the delta and beganThisFrame fall back to their defaults.
    for (Touch& touch : touches_) touch = {touch.id, touch.position};
    StateChanged.Raise();

    // The queue is taken out whole, so an event sent by a subscriber waits for the next frame.
    for (InputEvent& event : std::exchange(queued_, {})) {
        if (phone_ && !AdaptToPhone(event)) continue;
        std::visit([this](const auto& specific) { Apply(specific); }, event);
        events_.push_back(std::move(event));
        StateChanged.Raise();
    }
}

const Touch* Input::FindTouch(int id) const {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    return touch == touches_.end() ? nullptr : &*touch;
}

// Turns the mouse into a finger. False for hovering, which a finger cannot do.
bool Input::AdaptToPhone(InputEvent& event) {
    auto* pointer = std::get_if<PointerEvent>(&event);
    if (!pointer || pointer->id != PointerEvent::Mouse) return true;
    pointer->id = MouseFinger;
    // Moves and releases pass only while the finger is down.
    return pointer->phase == PointerPhase::Down || FindTouch(MouseFinger);
}

void Input::Apply(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    // A repeated down event for a held key is not a new press.
    if (event.down && !held_[key]) pressed_[key] = true;
    held_[key] = event.down;
}

void Input::Apply(const PointerEvent& event) {
    if (event.phase != PointerPhase::Move) {
        // A second Down with the same id replaces the old touch, so ids stay unique.
        std::erase_if(touches_, [&](const Touch& touch) { return touch.id == event.id; });
    }
    if (event.phase == PointerPhase::Down) touches_.push_back({event.id, event.position, Vec2(0), true});
    for (Touch& touch : touches_) {
        // Several moves in a frame add up: from x 10 to 13 and then 17 gives a delta of 7.
        if (touch.id == event.id) touch.delta += event.position - std::exchange(touch.position, event.position);
    }

    if (event.id != PointerEvent::Mouse) return;
    // The first event only sets the position; otherwise the mouse would seem to jump there from
    // the origin.
    if (std::exchange(mouseWasSeen_, true)) mouse_.delta += event.position - mouse_.position;
    mouse_.position = event.position;
    mouse_.leftButton = FindTouch(PointerEvent::Mouse) != nullptr;
}

void Input::Apply(const GamepadConnectionEvent& event) {
    // A gamepad that connects again under its id starts with all controls at zero, at the end of
    // the list.
    std::erase_if(gamepads_, [&](const Gamepad& gamepad) { return gamepad.id == event.gamepad; });
    if (event.connected) gamepads_.push_back({event.gamepad});
}

void Input::Apply(const GamepadEvent& event) {
    for (Gamepad& gamepad : gamepads_) {
        if (gamepad.id == event.gamepad) gamepad.controls[static_cast<size_t>(event.control)] = event.value;
    }
}

}  // namespace engine
