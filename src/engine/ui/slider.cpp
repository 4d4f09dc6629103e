/*
 * Maps the pointer's horizontal place on the track to a value and shows that value through the
 * anchors of the fill and the handle. Pointer input goes through SetValue, which raises the event
 * if the value really changed.
 */
#include "engine/ui/slider.h"

#include "engine/ui/widget.h"

namespace engine {

void Slider::SetValueWithoutNotify(float value) {
    // Rounded before it is limited, so the ends of the range win even when they are fractions.
    if (wholeNumbers) value = std::round(value);
    value_ = value > minValue ? std::min(value, maxValue) : minValue;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) ValueChanged.Raise(value_);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    // A press alone already moves the value to the pointer.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    // The handle's anchors are relative to its parent, so that is the track to measure against.
    const Rect track = (handle ? *handle->Parent() : WidgetOf(*this)).ScreenRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, pointer.position.x)));
}

void Slider::LateUpdate(float deltaTime) {
    Selectable::LateUpdate(deltaTime);
    if (fill) fill->anchorMax.x = NormalizedValue();
    if (!handle) return;
    handle->anchorMin.x = handle->anchorMax.x = NormalizedValue();
    // Grows the handle to 1.12 under the pointer and 1.2 when pressed. It asks the base class
    // because the slider's own look carries no highlight.
    handle->Object().SetLocalScale(Vec3(1 + std::abs(Selectable::CurrentLook().highlight)));
}

}  // namespace engine
