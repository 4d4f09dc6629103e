/*
 * Measures and places child widgets one axis at a time. Measure works out the room from the
 * children, gaps and padding; Arrange splits the parent's actual size and hands each child to
 * Place, which writes its position, anchor and size. The parent's size on an axis must therefore
 * be settled before its children are arranged on it, and a grid also needs the width before it can
 * set heights.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace engine {

float Layout::Room(const Widget& parent, Axis axis) const {
    return std::max(parent.ActualSize()[axis] - 2 * padding[axis], 0.0f);
}

void Layout::Place(Widget& child, const Widget& parent, Axis axis, float start, float length) const {
    start += padding[axis];
    // Positions point up while `start` counts down from the top, hence the minus: a start of 10, a
    // length of 20 and a pivot of 0.5 give a y of -20.
    const float position = axis == AxisX ? start + length * child.pivot.x : -start - length * (1 - child.pivot.y);
    // Writes only when the layout's own result changes, so a position that other code has set
    // since then survives.
    if (std::exchange(child.placed_[axis], position) != position) child.position[axis] = position;
    child.anchorPoint_[axis] = parent.LocalRect().At({0, 1})[axis];
    child.actualSize_[axis] = length;
}

float StackLayout::Measure(Children children, Axis axis, float) const {
    float length = axis == direction ? Gaps(children.size()) : 0;
    for (const Widget* child : children) {
        const float preferred = Preferred(*child, axis);
        length = axis == direction ? length + preferred : std::max(length, preferred);
    }
    return length + 2 * padding[axis];
}

void StackLayout::Arrange(Children children, Axis axis, const Widget& parent) const {
    if (axis == direction) {
        ArrangeAlong(children, parent);
    } else {
        ArrangeAcross(children, axis, parent);
    }
}

void StackLayout::ArrangeAlong(Children children, const Widget& parent) const {
    const Axis axis = direction;
    const auto basis = [axis](const Widget& child) {
        return child.flex[axis] > 0 ? std::max(child.size[axis], 0.0f) : Preferred(child, axis);
    };
    const auto yields = [axis](const Widget& child) { return axis == AxisX && child.size.x <= 0; };

    float spare = Room(parent, axis) - Gaps(children.size());
    float totalFlex = 0;
    float yielding = 0;
    for (const Widget* child : children) {
        spare -= basis(*child);
        totalFlex += child->flex[axis];
        if (yields(*child)) yielding += basis(*child);
    }
    // With a room of 100, a child that keeps 60 and two that yield 40 each, spare is -40 and the
    // squeeze 1 - 40 / 80 = 0.5, so those two get 20 each.
    const float squeeze = spare < 0 && yielding > 0 ? Clamp01(1 + spare / yielding) : 1;
    spare = std::max(spare, 0.0f);

    // Flexible children take up all the spare room, which leaves nothing for justify to share out.
    float start = totalFlex > 0 ? 0 : spare * LeadingShare(justify);
    for (Widget* child : children) {
        float length = basis(*child) * (yields(*child) ? squeeze : 1);
        if (totalFlex > 0) length += spare * child->flex[axis] / totalFlex;
        Place(*child, parent, axis, start, length);
        start += length + gap;
    }
}

void StackLayout::ArrangeAcross(Children children, Axis axis, const Widget& parent) const {
    const float room = Room(parent, axis);
    for (Widget* child : children) {
        const bool sized = child->size[axis] > 0;
        const bool fills = child->flex[axis] > 0 || (align == Align::Stretch && !sized);
        // A child's own size may exceed the room: 120 centred in 100 starts at -10. A merely
        // preferred one is cut to it.
        const float length = fills ? room : sized ? child->size[axis] : std::min(Preferred(*child, axis), room);
        Place(*child, parent, axis, (room - length) * LeadingShare(align), length);
    }
}

size_t GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return static_cast<size_t>(columns);
    constexpr float Rounding = 0.01f;
    // n cells need n * (cell + gap) - gap, so the gap is added once: without padding, a width of
    // 320 fits (320 + 10) / 110 = 3 cells of 100. Rounding keeps a tiny float error from losing a
    // column.
    return static_cast<size_t>(std::max((width - 2 * padding.x + gap + Rounding) / std::max(cell.x + gap, 1.0f), 1.0f));
}

float GridLayout::Measure(Children children, Axis axis, float width) const {
    size_t count = columns > 0 ? static_cast<size_t>(columns) : children.size();
    if (axis == AxisY) count = (children.size() + ColumnsIn(width) - 1) / ColumnsIn(width);
    return cell[axis] * static_cast<float>(count) + Gaps(count) + 2 * padding[axis];
}

void GridLayout::Arrange(Children children, Axis axis, const Widget& parent) const {
    const size_t perRow = ColumnsIn(parent.ActualSize().x);
    const float room = Room(parent, AxisX);
    const float width = justify == Align::Stretch ? (room - Gaps(perRow)) / static_cast<float>(perRow) : cell.x;
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t row = i / perRow;
        if (axis == AxisY) {
            Place(*children[i], parent, axis, static_cast<float>(row) * (cell.y + gap), cell.y);
            continue;
        }
        const size_t inRow = std::min(perRow, children.size() - row * perRow);
        // A short last row is aligned by its own count.
        const float indent = (room - width * static_cast<float>(inRow) - Gaps(inRow)) * LeadingShare(justify);
        Place(*children[i], parent, axis, indent + static_cast<float>(i % perRow) * (width + gap), width);
    }
}

}  // namespace engine
