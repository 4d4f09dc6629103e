#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class Selectable;
class Image;
class Label;
class Layout;
class OpacityGroup;
class PointerHandler;

// The rectangle that makes a scene object part of a canvas, in canvas units. Change its fields at any time: every
// visible widget is laid out at the end of each frame. The object's local scale and z rotation apply about the pivot.
class Widget final : public Component {
public:
    // Shares of the parent's rectangle, from its bottom left. Apart, they stretch the widget with its parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // Of the pivot, from the anchors. A parent's layout sets it, from the parent's top left, only when the widget's
    // place changes, so an animation may move the widget meanwhile.
    Vec2 position{0};
    // On a stretched axis, what is added to the span of the anchors. Otherwise the size itself; 0 fits the content.
    Vec2 size{0};
    // In a row or column: the widget's share of the spare room along it; across it, any share fills it.
    Vec2 flex{0};
    bool ignoresLayout = false;
    bool coversScreen = false;  // all of it, beyond the safe area too
    bool clipsChildren = false;
    bool blocksPointer = false;  // one with a PointerHandler always does

    // Fills the parent, less a margin on each side.
    void Stretch(Vec2 margin = Vec2(0));
    // Holds the same point of the widget and of its parent together, `offset` apart.
    void Pin(Vec2 point, Vec2 offset = Vec2(0));

    // Lays the canvas out now, and puts this widget's children back where its layout wants them.
    void RebuildLayout();

    // As last laid out.
    Vec2 ActualSize() const { return actualSize_; }
    Rect LocalRect() const { return {-pivot * actualSize_, (1.0f - pivot) * actualSize_}; }
    Affine ToParent() const;
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen().BoundsOf(LocalRect()); }
    bool Contains(Vec2 screenPoint) const { return LocalRect().Contains(ToScreen().Undo(screenPoint)); }

    // None for the root of a canvas.
    Widget* Parent() const;

    // The object's other components that the canvas works with.
    struct Parts {
        Canvas* canvas = nullptr;
        Layout* layout = nullptr;
        Image* image = nullptr;
        Label* label = nullptr;
        OpacityGroup* opacity = nullptr;
        Selectable* selectable = nullptr;
        std::vector<PointerHandler*> handlers;
    };
    const Parts& GetParts() const;

    // The active widgets directly below, back to front. Plain objects are looked through; a canvas stands apart.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        VisitBelow(Object(), visit);
    }

private:
    friend Canvas;
    friend Layout;

    template <class Visit>
    static void VisitBelow(const SceneObject& object, Visit& visit) {
        for (const auto& child : object.Children()) {
            if (!child->IsActive()) continue;
            Widget* widget = child->Get<Widget>();
            if (!widget) {
                VisitBelow(*child, visit);
            } else if (!widget->GetParts().canvas) {
                visit(*widget);
            }
        }
    }

    void LayOutTree(Vec2 rootSize);
    void Gather();
    void Measure(Axis axis);
    void Arrange(Axis axis);
    void FollowAnchors(const Widget& parent, Axis axis);

    Vec2 preferredSize_{0};
    Vec2 actualSize_{0};
    Vec2 anchorPoint_{0};             // in the parent's space
    std::optional<float> placed_[2];  // the position that the parent's layout last gave
    // Both hold during a layout only.
    std::vector<Widget*> arranged_;
    std::vector<Widget*> anchored_;

    mutable Parts parts_;
    mutable size_t componentCount_ = 0;
    mutable Ref<Component> newestComponent_;
};

// A new active child object with a widget on it.
Widget& AddWidget(SceneObject& parent, std::string name);
// The widget on a component's object, which must have one.
Widget& WidgetOf(const Component& component);

}  // namespace engine
