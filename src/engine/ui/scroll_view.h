#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

// Makes its widget a viewport that slides a larger child along one axis, by drag, fling and wheel.
class ScrollView final : public PointerHandler {
public:
    // Anchors the content, which must be a child, at the viewport's left or top, and stretches it across.
    ScrollView(Axis along, Widget& content);

    // Its anchors show which part of the content is in view; it is hidden while all of it is.
    Ref<Widget> indicator;

    Axis Direction() const { return axis_; }
    Widget& Content() const { return *content_; }
    // 0 at the left or the top, 1 at the other end; always 0 for content that fits.
    float NormalizedPosition() const { return InverseLerp(0, Range(), offset_); }
    void SetNormalizedPosition(float position);
    // Scrolls no further than it takes to show all of a widget inside the content.
    void Reveal(const Widget& target);

    bool TakesDrag(const Pointer& pointer) const override;
    void OnDragBegin(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging_ = false; }
    bool OnWheel(Vec2 notches) override;
    void Awake() override { WidgetOf(*this).clipsChildren = true; }
    void LateUpdate(float deltaTime) override;

private:
    float Range() const;
    // How far the offset must change to move the content by these pixels.
    float OffsetFor(Vec2 screenMove) const;
    void MoveTo(float offset);
    void JumpTo(float offset);
    bool WasJustTouched() const;
    void Coast(float seconds);
    void ShowPosition();

    Axis axis_;
    Ref<Widget> content_;
    float offset_ = 0;  // units from the start
    float speed_ = 0;   // units/s
    float draggedThisFrame_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
