#pragma once

#include "engine/ui/pointer_handler.h"

class CarControllerInput;

// The on-screen steering wheel. A finger turns it; left alone, it turns back, or into a slide as a real one would.
class SteerWheelUI : public engine::PointerHandler {
public:
    float MaxSteerWheelAngle = 180;        // degrees
    float SteerWheelToDefaultSpeed = 360;  // degrees a second
    engine::Ref<CarControllerInput> UserInput;

    // -1..1, positive to the right.
    float HorizontalControl() const { return horizontalControl_; }

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override { wheelIsPressed_ = false; }
    void Update(float deltaTime) override;

private:
    engine::Vec2 Centre() const;
    engine::Vec2 NearestPointer() const;
    void FollowFinger();

    float horizontalControl_ = 0;
    float currentSteerAngle_ = 0;  // degrees anticlockwise
    bool wheelIsPressed_ = false;
    engine::Vec2 prevTouchPos_{0};  // from the finger to the centre
};
