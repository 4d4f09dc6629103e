#pragma once

#include <span>

#include "engine/ui/widget.h"

namespace engine {

// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

// The share of the spare room that goes before what is aligned.
constexpr float LeadingShare(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f;
}

// Places the child widgets of its object. A widget of size 0 with a layout fits its children.
class Layout : public Component {
public:
    using Children = std::span<Widget* const>;

    float gap = 0;
    Vec2 padding{0};  // on each side

    // The room that the children want. `width` is the parent's, and known only when heights are measured.
    virtual float Measure(Children children, Axis axis, float width) const = 0;
    virtual void Arrange(Children children, Axis axis, const Widget& parent) const = 0;

protected:
    static float Preferred(const Widget& child, Axis axis) { return child.preferredSize_[axis]; }
    // `start` counts from inside the parent's left or top padding.
    void Place(Widget& child, const Widget& parent, Axis axis, float start, float length) const;
    float Room(const Widget& parent, Axis axis) const;
    float Gaps(size_t count) const { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }
};

// A row or a column. A row that is too narrow squeezes the children that have no width of their own.
class StackLayout final : public Layout {
public:
    explicit StackLayout(Axis along) : direction(along) {}

    Axis direction;
    Align justify = Align::Start;  // along it
    Align align = Align::Center;   // across it; Stretch spares children with a size of their own

    float Measure(Children children, Axis axis, float width) const override;
    void Arrange(Children children, Axis axis, const Widget& parent) const override;

private:
    void ArrangeAlong(Children children, const Widget& parent) const;
    void ArrangeAcross(Children children, Axis axis, const Widget& parent) const;
};

// Equal cells, filled row by row from the top.
class GridLayout final : public Layout {
public:
    Vec2 cell{100};
    int columns = 0;                 // 0: as many as fit
    Align justify = Align::Stretch;  // Stretch widens the cells until they fill a row

    float Measure(Children children, Axis axis, float width) const override;
    void Arrange(Children children, Axis axis, const Widget& parent) const override;

private:
    size_t ColumnsIn(float width) const;
};

}  // namespace engine
