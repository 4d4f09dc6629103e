#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Widget;

// A value along its widget's width. One that is not interactable serves as a progress bar.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // The right anchor of the one and both anchors of the other follow the value.
    Ref<Widget> fill;
    Ref<Widget> handle;

    // Raised by every change, from the pointer or from code.
    Event<float> ValueChanged;

    float Value() const { return value_; }
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }
    // Both keep the value within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Look CurrentLook() const override { return {.alpha = Selectable::CurrentLook().alpha}; }
    bool TakesPresses() const override { return interactable; }
    bool TakesDrag(const Pointer&) const override { return interactable; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void LateUpdate(float deltaTime) override;

private:
    float value_ = 0;
};

}  // namespace engine
