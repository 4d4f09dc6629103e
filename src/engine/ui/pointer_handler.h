#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// The mouse or one finger, in screen pixels.
struct Pointer {
    int id = 0;  // as in PointerEvent
    Vec2 position{0};
    Vec2 delta{0};  // since its last event
    Vec2 pressPosition{0};
};

// Hears the pointers over its widget and the widgets below it. Each pointer is followed on its own.
class PointerHandler : public Component {
public:
    // A finger enters when it lands or slides on, and exits when it slides off or lifts.
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

    // A press goes to the handlers of the innermost widget that takes presses. Up follows wherever the pointer is by
    // then, also when a drag takes the press away; Click follows Up only when it lifts over the same widget.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}

    // A press that has moved some way goes on as a drag of the innermost handler that takes it.
    virtual bool TakesDrag(const Pointer&) const { return false; }
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

    // False passes the turn on to the widgets around this one.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace engine
