/*
 * Places a tree of rectangles and maps points between their spaces. LayOutTree sorts the children
 * of each widget into those its layout arranges and those that follow their anchors, then handles
 * x fully before y. On each axis preferred sizes are measured from the leaves up, and actual sizes
 * and places are handed from the root down. ToParent and ToScreen build on the places that the
 * last layout left.
 */
#include "engine/ui/widget.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/selectable.h"

namespace engine {

Widget& AddWidget(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Widget>();
}

Widget& WidgetOf(const Component& component) {
    return *Ref<Widget>(component.Object().Get<Widget>());
}

void Widget::Stretch(Vec2 margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Vec2(0.5f);
    position = Vec2(0);
    size = -2.0f * margin;
}

void Widget::Pin(Vec2 point, Vec2 offset) {
    anchorMin = anchorMax = pivot = point;
    position = offset;
}

Widget* Widget::Parent() const {
    const SceneObject* above = Object().Parent();
    return above && !GetParts().canvas ? above->GetInParents<Widget>() : nullptr;
}

const Widget::Parts& Widget::GetParts() const {
    // Components are only ever appended, so these two tell whether any came or went.
    const auto& components = Object().Components();
    if (components.size() == componentCount_ && newestComponent_ == components.back().get()) return parts_;
    componentCount_ = components.size();
    newestComponent_ = components.back().get();

    const SceneObject& object = Object();
    // Replaces handlers too, so the loop below starts from an empty list.
    parts_ = {object.Get<Canvas>(), object.Get<Layout>(),       object.Get<Image>(),
              object.Get<Label>(),  object.Get<OpacityGroup>(), object.Get<Selectable>()};
    for (const auto& component : components) {
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) parts_.handlers.push_back(handler);
    }
    return parts_;
}

Affine Widget::ToParent() const {
    if (const Canvas* canvas = GetParts().canvas) {
        const float scale = canvas->Scale();
        // The root of a canvas maps straight to the screen, its pivot at the same share of the
        // safe area.
        return {{scale, 0}, {0, scale}, canvas->SafeArea().At(pivot)};
    }
    const Quat turn = Object().LocalRotation();
    // The cosine and sine of the turn, given a unit quaternion about z alone: for 90 degrees z and
    // w are about 0.707, which gives (0, 1).
    const Vec2 right(1 - 2 * turn.z * turn.z, 2 * turn.w * turn.z);
    const Vec3 scale = Object().LocalScale();
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, anchorPoint_ + position};
}

Affine Widget::ToScreen() const {
    const Widget* parent = Parent();
    return parent ? parent->ToScreen() * ToParent() : ToParent();
}

void Widget::RebuildLayout() {
    // With no last place on record, the layout sets each position again, even one that an
    // animation has moved.
    ForEachChild([](Widget& child) { child.placed_[AxisX] = child.placed_[AxisY] = std::nullopt; });
    if (Canvas* canvas = Object().GetInParents<Canvas>()) canvas->LayOut();
}

// Widths come first, because the height of wrapped text depends on them.
void Widget::LayOutTree(Vec2 rootSize) {
    actualSize_ = rootSize;
    Gather();
    for (const Axis axis : {AxisX, AxisY}) {
        Measure(axis);
        Arrange(axis);
    }
}

void Widget::Gather() {
    arranged_.clear();
    anchored_.clear();
    const Layout* layout = GetParts().layout;
    const bool arranges = layout && layout->IsEnabled();
    ForEachChild([&](Widget& child) {
        (arranges && !child.ignoresLayout && !child.coversScreen ? arranged_ : anchored_).push_back(&child);
        child.Gather();
    });
}

void Widget::Measure(Axis axis) {
    // Children first, since a layout measures itself from the arranged ones.
    for (Widget* child : arranged_) child->Measure(axis);
    for (Widget* child : anchored_) child->Measure(axis);

    float& preferred = preferredSize_[axis];
    preferred = std::max(size[axis], 0.0f);
    if (preferred > 0) return;
    // On the y pass actualSize_.x is already the new width.
    if (parts_.layout) {
        preferred = parts_.layout->Measure(arranged_, axis, actualSize_.x);
    } else if (parts_.label) {
        preferred = axis == AxisX ? parts_.label->PreferredWidth() : parts_.label->PreferredHeight(actualSize_.x);
    }
}

void Widget::Arrange(Axis axis) {
    // Gather fills arranged_ only when there is a layout, so the pointer needs no check.
    if (!arranged_.empty()) parts_.layout->Arrange(arranged_, axis, *this);
    for (Widget* child : anchored_) child->FollowAnchors(*this, axis);
    for (Widget* child : arranged_) child->Arrange(axis);
    for (Widget* child : anchored_) child->Arrange(axis);
}

void Widget::FollowAnchors(const Widget& parent, Axis axis) {
    Rect span{parent.LocalRect().At(anchorMin), parent.LocalRect().At(anchorMax)};
    if (coversScreen) {
        const Affine toScreen = parent.ToScreen();
        span = {toScreen.Undo(Vec2(0)), toScreen.Undo(Service<Screen>().size)};
    }
    const bool stretched = coversScreen || anchorMin[axis] != anchorMax[axis];
    // Anchors at 0 and 1 in a 300 wide parent span 300, so a size of -20 gives 280.
    actualSize_[axis] = stretched ? std::max(span.Size()[axis] + size[axis], 0.0f) : preferredSize_[axis];
    anchorPoint_[axis] = span.At(pivot)[axis];
}

}  // namespace engine
