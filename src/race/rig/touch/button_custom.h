#pragma once

#include "engine/ui/button.h"

// A button that also tells when a pointer comes, goes, presses and lets go. Hiding it releases whatever it held.
class ButtonCustom : public engine::Button {
public:
    engine::Event<> OnPointerEnterAction;
    engine::Event<> OnPointerExitAction;
    engine::Event<> OnPointerDownAction;
    engine::Event<> OnPointerUpAction;

    bool PointerEnter() const { return pointerEnter_; }
    bool Pressed() const { return pressed_; }

    void OnPointerEnter(const engine::Pointer& pointer) override;
    void OnPointerExit(const engine::Pointer& pointer) override;
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnDisable() override;

private:
    void Leave();
    void Release();

    bool pointerEnter_ = false;
    bool pressed_ = false;
};
