#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    // Raised just before Clicked. It carries the click's sound, so that rebinding Clicked does not silence the button.
    Event<> Feedback;
    Event<> Clicked;

    void OnPointerClick(const Pointer&) override {
        if (!interactable) return;
        Feedback.Raise();
        Clicked.Raise();
    }
};

}  // namespace engine
