/*
 * Passes pointer callbacks on as events and remembers which are still open, so that a release or
 * an exit is raised once for what was begun, even when the button is disabled under the finger.
 */
#include "race/rig/touch/button_custom.h"

using namespace engine;

void ButtonCustom::OnPointerEnter(const Pointer& pointer) {
    Button::OnPointerEnter(pointer);
    pointerEnter_ = true;
    OnPointerEnterAction.Raise();
}

void ButtonCustom::OnPointerExit(const Pointer& pointer) {
    Button::OnPointerExit(pointer);
    Leave();
}

void ButtonCustom::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    pressed_ = true;
    OnPointerDownAction.Raise();
}

void ButtonCustom::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    Release();
}

void ButtonCustom::OnDisable() {
    Button::OnDisable();
    Release();
    Leave();
}

void ButtonCustom::Leave() {
    // The flag is cleared before the event is raised, so a listener that hides the button does not
    // cause a second exit through OnDisable.
    if (std::exchange(pointerEnter_, false)) OnPointerExitAction.Raise();
}

void ButtonCustom::Release() {
    if (std::exchange(pressed_, false)) OnPointerUpAction.Raise();
}
