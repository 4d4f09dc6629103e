#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// A widget that the player operates. It lights up under the pointer, sinks when pressed and fades when it is not
// interactable. An override of a pointer hook calls the one it overrides.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    bool colorTransition = true;  // false switches the three looks off
    // Shown while the control is not interactable, in place of the fading: the frame of a chosen card, for one.
    Ref<SceneObject> disabledMark;

    bool IsHovered() const { return interactable && hovers_ > 0; }
    bool IsPressed() const { return interactable && presses_ > 0; }

    // How the state changes the drawing.
    struct Look {
        float highlight = 0;  // of the control's own image: toward white, or below 0 toward black
        float scale = 1;
        float alpha = 1;
        bool grey = false;  // the control's own image
    };
    virtual Look CurrentLook() const;

    void OnPointerEnter(const Pointer&) override { ++hovers_; }
    void OnPointerExit(const Pointer&) override { --hovers_; }
    void OnPointerDown(const Pointer&) override { ++presses_; }
    void OnPointerUp(const Pointer&) override { --presses_; }
    void LateUpdate(float deltaTime) override;

private:
    int hovers_ = 0;
    int presses_ = 0;
    float lit_ = 0;   // 0..1
    float sunk_ = 0;  // 0..1
};

}  // namespace engine
