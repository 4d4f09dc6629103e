/*
 * Follows each pointer in a Track of its own and turns input events into calls on handlers. Every
 * accepted pointer event first moves the pointer and refreshes what it hovers, then goes to Press,
 * Drag or Release. The order matters: Press picks its handlers from the hovered list, and Release
 * uses the same list to decide on a click. Handlers run game code that may change the widgets, so
 * references are tested again right before each call.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Multiplied by the canvas scale: at a scale of 2 a press must travel 24 pixels before it can
// become a drag.
constexpr float DragThreshold = 12;  // units

bool IsListening(const Ref<PointerHandler>& handler) {
    return handler && handler->IsRunning();
}

bool Holds(const std::vector<Ref<PointerHandler>>& handlers, const Ref<PointerHandler>& wanted) {
    return std::find(handlers.begin(), handlers.end(), wanted) != handlers.end();
}

bool HasMovedEnough(const Pointer& pointer, const PointerHandler& over) {
    const Canvas* canvas = over.Object().GetInParents<Canvas>();
    return canvas && glm::distance(pointer.position, pointer.pressPosition) >= DragThreshold * canvas->Scale();
}

}  // namespace

void PointerRouter::Route(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) Handle(*pointer);
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) Handle(*wheel);
    }
    // Widgets also come and go under a pointer that rests.
    for (auto& [id, track] : tracks_) Hover(track, HandlersAt(track.pointer.position));
}

// A finger has a track from its Down until it lifts or is cancelled. Its other events are ignored
// without one, while the mouse gets a track from whichever event comes first.
void PointerRouter::Handle(const PointerEvent& event) {
    const bool isMouse = event.id == PointerEvent::Mouse;
    if (!isMouse && event.phase != PointerPhase::Down && !tracks_.contains(event.id)) return;

    // A new track starts at the event's own position, so the first delta is zero and not a jump
    // from the origin.
    Track& track = tracks_.try_emplace(event.id, Track{{event.id, event.position}}).first->second;
    track.pointer.delta = event.position - std::exchange(track.pointer.position, event.position);
    Hover(track, HandlersAt(event.position));
    if (event.phase == PointerPhase::Down) return Press(track);
    if (event.phase == PointerPhase::Move) return Drag(track);

    // Must run before the hover is emptied below, because a click needs the handler to be in the
    // hovered list still. Phases other than Up end the press without a click.
    Release(track, event.phase == PointerPhase::Up);
    // The mouse goes on hovering after its button is up, so its track stays.
    if (isMouse && event.phase == PointerPhase::Up) return;
    Hover(track, {});
    tracks_.erase(event.id);
}

void PointerRouter::Handle(const WheelEvent& event) {
    for (const auto& handler : HandlersAt(event.position)) {
        if (IsListening(handler) && handler->OnWheel(event.notches)) return;
    }
}

// Walks from the hit widget up through its parents, which puts the innermost handlers first.
// Press, Drag and the wheel all rely on that order.
PointerRouter::Handlers PointerRouter::HandlersAt(Vec2 position) const {
    Handlers handlers;
    for (const Widget* widget = ui_.HitTest(position); widget; widget = widget->Parent()) {
        for (PointerHandler* handler : widget->GetParts().handlers) {
            if (handler->IsRunning()) handlers.emplace_back(handler);
        }
    }
    return handlers;
}

// Exit and Up also reach a handler that has been hidden since, so that nothing stays held.
void PointerRouter::Hover(Track& track, Handlers under) {
    // The new list is in place before any callback runs. Handlers found in both lists hear
    // nothing, so enter and exit stay paired for those that count them.
    const Handlers before = std::exchange(track.hovered, std::move(under));
    for (const auto& handler : before) {
        if (handler && !Holds(track.hovered, handler)) handler->OnPointerExit(track.pointer);
    }
    for (const auto& handler : track.hovered) {
        if (handler && !Holds(before, handler)) handler->OnPointerEnter(track.pointer);
    }
}

void PointerRouter::Press(Track& track) {
    // A Down that arrives while an earlier press is still held ends that one first, without a
    // click. Otherwise its handlers would miss their Up.
    Release(track, false);
    track.pointer.pressPosition = track.pointer.position;
    track.dragCandidates = track.hovered;
    for (const auto& handler : track.hovered) {
        if (!IsListening(handler) || !handler->TakesPresses()) continue;
        // The first handler that takes the press settles the widget. Others on the same widget
        // join it, and those further out are passed over.
        if (track.pressed.empty() || &handler->Object() == &track.pressed[0]->Object())
            track.pressed.push_back(handler);
    }
    for (const auto& handler : track.pressed) {
        if (handler) handler->OnPointerDown(track.pointer);
    }
}

void PointerRouter::Drag(Track& track) {
    // The candidates are asked again on each move until one accepts, innermost first. One that
    // refuses now may still accept later, once the pointer has moved further or in another
    // direction.
    const auto taker = std::ranges::find_if(track.dragCandidates, [&](const Ref<PointerHandler>& handler) {
        return IsListening(handler) && HasMovedEnough(track.pointer, *handler) && handler->TakesDrag(track.pointer);
    });
    if (taker != track.dragCandidates.end()) {
        // Copied, because clearing the candidates would leave the iterator dangling.
        const Ref<PointerHandler> dragged = *taker;
        track.dragCandidates.clear();
        // A drag taken by another handler, such as a scroll view around a button, gives the
        // pressed ones their Up now and no click. A handler that was pressed itself keeps the
        // press during its drag.
        if (!Holds(track.pressed, dragged)) Release(track, false);
        track.dragged = dragged;
        if (dragged) dragged->OnDragBegin(track.pointer);
    }
    // Also reached by the move that began the drag. Its delta covers that last event and not the
    // whole way from the press.
    if (IsListening(track.dragged)) track.dragged->OnDrag(track.pointer);
}

void PointerRouter::Release(Track& track, bool mayClick) {
    track.dragCandidates.clear();
    // The lists and the dragged handler are emptied before the calls, so each press and each drag
    // is ended once. A release that ends a drag is not a click.
    if (const auto dragged = std::exchange(track.dragged, nullptr)) {
        dragged->OnDragEnd(track.pointer);
        mayClick = false;
    }
    const Handlers pressed = std::exchange(track.pressed, {});
    for (const auto& handler : pressed) {
        if (handler) handler->OnPointerUp(track.pointer);
    }
    // A second loop, so that all handlers of the widget have heard Up before the first Click.
    for (const auto& handler : pressed) {
        if (mayClick && IsListening(handler) && Holds(track.hovered, handler)) handler->OnPointerClick(track.pointer);
    }
}

}  // namespace engine
