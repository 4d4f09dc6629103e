/*
 * Declares the router that keeps one Track per pointer between calls of Route, so that presses and
 * drags can span many frames.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Ui;
class Widget;

// Turns pointer events into calls on the handlers of the widgets under them.
class PointerRouter {
public:
    explicit PointerRouter(const Ui& ui) : ui_(ui) {}

    void Route(const std::vector<InputEvent>& events);

private:
    using Handlers = std::vector<Ref<PointerHandler>>;

    // What one pointer is doing. The lists are copies taken at different moments, so a handler may
    // be in one and no longer in another.
    struct Track {
        Pointer pointer;
        Handlers hovered;  // innermost first
        // All on one widget; empty when nothing is held.
        Handlers pressed;
        // What was hovered at the press; emptied once a drag begins or the press ends.
        Handlers dragCandidates;
        Ref<PointerHandler> dragged;
    };

    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    Handlers HandlersAt(Vec2 position) const;
    static void Hover(Track& track, Handlers under);
    static void Press(Track& track);
    static void Drag(Track& track);
    static void Release(Track& track, bool mayClick);

    const Ui& ui_;
    // By pointer id. A finger's entry goes when it lifts, the mouse's stays after an Up.
    std::map<int, Track> tracks_;
};

}  // namespace engine
