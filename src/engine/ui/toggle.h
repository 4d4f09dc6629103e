#pragma once

#include "engine/ui/button.h"

namespace engine {

// Keeps at most one of the toggles below it that name it switched on. A tap cannot switch that one off.
class ToggleGroup final : public Component {};

class Toggle : public Button {
public:
    Ref<ToggleGroup> group;
    // Shown only while on, and only while off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    // Raised by every change, from a tap or from code.
    Event<bool> ValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { on_ = on; }

    void OnPointerClick(const Pointer& pointer) override;
    void LateUpdate(float deltaTime) override;

private:
    void SwitchOthersOff();

    bool on_ = false;
};

}  // namespace engine
