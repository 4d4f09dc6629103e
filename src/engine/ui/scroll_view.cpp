/*
 * Slides the content by an offset that runs from 0 to Range(). Drags, the wheel, jumps and
 * coasting all end in MoveTo, which keeps the offset in range and places the content. While a drag
 * lasts, OnDrag moves the content at once and adds up the distance, from which LateUpdate
 * estimates a speed. After the drag, Coast uses up that speed.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float Friction = 4;         // 1/s
constexpr float RestingSpeed = 8;     // units/s
constexpr float SpeedSmoothing = 25;  // 1/s
constexpr float WheelStep = 90;       // units a notch
constexpr float ShortestIndicator = 0.08f;

}  // namespace

ScrollView::ScrollView(Axis along, Widget& content) : axis_(along), content_(content) {
    content.pivot = {0, 1};
    content.anchorMin = along == AxisX ? Vec2(0, 0) : Vec2(0, 1);
    content.anchorMax = along == AxisX ? Vec2(0, 1) : Vec2(1, 1);
}

float ScrollView::Range() const {
    return std::max(content_->ActualSize()[axis_] - WidgetOf(*this).ActualSize()[axis_], 0.0f);
}

float ScrollView::OffsetFor(Vec2 screenMove) const {
    const Affine toScreen = WidgetOf(*this).ToScreen();
    // Adding the origin makes Undo treat the move as a direction, so just scale and rotation
    // count. On a canvas scaled by 2, a finger that goes 20 pixels up adds 10 units to a vertical
    // offset; 20 pixels to the right take 10 from a horizontal one.
    const Vec2 move = toScreen.Undo(toScreen.origin + screenMove);
    return axis_ == AxisX ? -move.x : move.y;
}

void ScrollView::MoveTo(float offset) {
    // The comparison is false for NaN too, which a flattened transform can yield, so the offset
    // then falls back to 0.
    offset_ = offset > 0 ? std::min(offset, Range()) : 0;
    content_->position[axis_] = axis_ == AxisX ? -offset_ : offset_;
}

void ScrollView::JumpTo(float offset) {
    speed_ = 0;
    MoveTo(offset);
}

void ScrollView::SetNormalizedPosition(float position) {
    // Range() reads actual sizes, which must be up to date before the share is turned into units.
    WidgetOf(*this).RebuildLayout();
    JumpTo(Clamp01(position) * Range());
}

void ScrollView::Reveal(const Widget& target) {
    WidgetOf(*this).RebuildLayout();
    const Rect view = WidgetOf(*this).ScreenRect();
    const Rect wanted = target.ScreenRect();
    // Each term is the move that brings one edge back into view, or 0 if it is inside. With a view
    // of 0..100 and a target of 90..130, the content must move by -30, which at scale 1 raises a
    // horizontal offset by 30.
    JumpTo(offset_ + OffsetFor(glm::max(view.min - wanted.min, 0.0f) + glm::min(view.max - wanted.max, 0.0f)));
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
    const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
    // Refuses moves that go mainly across the axis, which leaves them to a scroll view around this
    // one. A second pointer cannot take over a running drag.
    return !dragging_ && Range() > 0 && moved[axis_] >= moved[1 - axis_];
}

void ScrollView::OnDragBegin(const Pointer&) {
    dragging_ = true;
    speed_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float move = OffsetFor(pointer.delta);
    draggedThisFrame_ += move;
    MoveTo(offset_ + move);
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Content that fits lets the wheel pass to the widgets further out.
    if (Range() == 0) return false;
    const float forward = (axis_ == AxisX ? notches.x : 0) - notches.y;
    JumpTo(offset_ + forward * WheelStep);
    return true;
}

void ScrollView::LateUpdate(float) {
    const float seconds = Time().UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (!dragging_) {
        if (speed_ != 0 && WasJustTouched()) speed_ = 0;
        Coast(seconds);
    } else if (seconds > 0) {
        // Smoothed over frames, as single deltas are jumpy: at 60 frames a second each step goes
        // about 42% of the way. A finger that rests before it lifts brings the speed down, so
        // nothing is flung.
        speed_ = Lerp(speed_, dragged / seconds, SpeedSmoothing * seconds);
    }
    if (indicator) ShowPosition();
}

// Asks the input, because a press on a child never reaches this handler.
bool ScrollView::WasJustTouched() const {
    return std::ranges::any_of(Service<Input>().Touches(), [this](const Touch& touch) {
        return touch.beganThisFrame && WidgetOf(*this).Contains(touch.position);
    });
}

// At rest too, as the content may have shrunk.
void ScrollView::Coast(float seconds) {
    // The speed fades exponentially, so a fling covers about speed / Friction: 400 units/s carry
    // it some 100 units.
    const float wanted = offset_ + speed_ * seconds;
    MoveTo(wanted);
    speed_ *= std::exp(-Friction * seconds);
    // A difference means that MoveTo stopped at an end, where the remaining speed must not linger.
    if (offset_ != wanted || std::abs(speed_) < RestingSpeed) speed_ = 0;
}

void ScrollView::ShowPosition() {
    const bool scrolls = Range() > 0;
    if (indicator->Object().IsActive() != scrolls) indicator->Object().SetActive(scrolls);
    if (!scrolls) return;
    // The share in view: 300 of 1200 units give a range of 900 and a length of 0.25. The start is
    // spread over the remaining 0.75, and reversed for a vertical view because anchors count from
    // the bottom.
    const float length = std::max(1 - Range() / content_->ActualSize()[axis_], ShortestIndicator);
    const float start = (axis_ == AxisX ? NormalizedPosition() : 1 - NormalizedPosition()) * (1 - length);
    indicator->anchorMin[axis_] = start;
    indicator->anchorMax[axis_] = start + length;
}

}  // namespace engine
