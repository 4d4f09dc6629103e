/*
 * Holds an on/off state, raises ValueChanged only when SetOn really changes it, and shows it on
 * the marks at the next LateUpdate.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    // The others raise their events before this one does, when on_ is already set.
    if (on && group) SwitchOthersOff();
    ValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff() {
    for (Toggle* other : group->Object().GetAllInChildren<Toggle>(Search::IncludeInactive)) {
        if (other != this && other->group == group) other->SetOn(false);
    }
}

void Toggle::OnPointerClick(const Pointer& pointer) {
    if (interactable && !(on_ && group)) SetOn(!on_);
    Button::OnPointerClick(pointer);
}

void Toggle::LateUpdate(float deltaTime) {
    Button::LateUpdate(deltaTime);
    if (onMark && onMark->IsActive() != on_) onMark->SetActive(on_);
    if (offMark && offMark->IsActive() == on_) offMark->SetActive(!on_);
}

}  // namespace engine
