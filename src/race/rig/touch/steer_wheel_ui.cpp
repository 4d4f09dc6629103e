/*
 * Turns a finger's movement around the wheel's centre into a steering value from -1 to 1. A press
 * records where the finger is, and Update then adds up the angle it sweeps until release. After
 * that the wheel runs back by itself.
 */
#include "race/rig/touch/steer_wheel_ui.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/touch/counter_steer.h"

using namespace engine;

void SteerWheelUI::OnPointerDown(const Pointer& pointer) {
    wheelIsPressed_ = true;
    // The starting offset, so that the wheel turns with the finger's movement and doesn't jump to
    // the place where it was pressed.
    prevTouchPos_ = Centre() - pointer.position;
}

void SteerWheelUI::Update(float deltaTime) {
    const float slide = CounterSteer(UserInput ? UserInput->Car() : nullptr);
    if (wheelIsPressed_) {
        FollowFinger();
    } else {
        currentSteerAngle_ =
            MoveTowards(currentSteerAngle_, slide * MaxSteerWheelAngle, SteerWheelToDefaultSpeed * deltaTime);
    }
    Object().SetLocalRotation(AngleAxis(currentSteerAngle_, ForwardAxis));
    // The angle grows anticlockwise and the control grows to the right, hence the minus: with no
    // slide, -90 of 180 degrees gives 0.5.
    horizontalControl_ = std::clamp(slide - currentSteerAngle_ / MaxSteerWheelAngle, -1.0f, 1.0f);
}

void SteerWheelUI::FollowFinger() {
    const Vec2 offset = Centre() - NearestPointer();
    const Vec2 before = std::exchange(prevTouchPos_, offset);
    const float step = SignedAngle(Vec3(before, 0), Vec3(offset, 0), ForwardAxis);
    currentSteerAngle_ = std::clamp(currentSteerAngle_ + step, -MaxSteerWheelAngle, MaxSteerWheelAngle);
}

Vec2 SteerWheelUI::Centre() const {
    return WidgetOf(*this).ScreenRect().Center();
}

// A pressed mouse is among the touches.
Vec2 SteerWheelUI::NearestPointer() const {
    const auto& touches = Service<Input>().Touches();
    const auto distance = [centre = Centre()](const Touch& touch) { return SquaredLength(touch.position - centre); };
    // The minimum of an empty list is undefined, so the case of no touches comes first.
    return touches.empty() ? Vec2(0) : std::ranges::min(touches, {}, distance).position;
}
