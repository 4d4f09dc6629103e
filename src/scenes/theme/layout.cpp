/*
 * Turns a Box into a scene object with a Widget, and into a layout for its children if it is a
 * row, column or grid. Every part but the canvas is made by Area, which leaves its place to the
 * parent's Layout or hands it to Float. That choice is made once, while building, so a parent
 * needs its layout before it gets children.
 */
#include "scenes/theme/layout.h"

#include "engine/ui/canvas.h"

using namespace engine;

namespace theme {
namespace {

void Float(Widget& widget, const Box& box) {
    const Vec2 pin = box.pin.value_or(Center);
    widget.ignoresLayout = true;
    // The factor turns the margin inwards: 1 at the left or bottom, 0 in the centre, -1 at the
    // right or top. A margin of 10 with TopRight moves the part by {-10, -10}.
    widget.Pin(pin, box.offset + box.margin * (1.0f - 2.0f * pin));
    // Runs after Pin, as it replaces what Pin set on a spanned axis. The size there is relative to
    // the parent: a margin of 18 gives -36, so 244 in a parent 280 wide. The box's own size on
    // that axis is dropped.
    for (const Axis axis : {AxisX, AxisY}) {
        if (box.flex[axis] <= 0) continue;
        widget.anchorMin[axis] = 0;
        widget.anchorMax[axis] = 1;
        widget.pivot[axis] = 0.5f;
        widget.position[axis] = box.offset[axis];
        widget.size[axis] = -2 * box.margin[axis];
    }
}

void SetSpacing(Layout& layout, const Box& box) {
    layout.gap = box.gap.value_or(Gap);
    layout.padding = box.padding.value_or(Vec2(0));
}

SceneObject& Stack(Parent parent, Axis direction, const Box& box) {
    SceneObject& object = Area(parent, box);
    auto& stack = object.Add<StackLayout>(direction);
    SetSpacing(stack, box);
    stack.justify = box.justify.value_or(Align::Start);
    stack.align = box.align.value_or(direction == AxisX ? Align::Center : Align::Stretch);
    return object;
}

}  // namespace

// Size and flex are settled together for an axis, so a given flex is not mixed with a usual size.
// With a usual size of {280, 64}, a box with flex Wide keeps a width of 0 and takes the height of
// 64. The usual margin and hidden are not carried over.
Box WithDefaults(Box box, const Box& usual) {
    if (box.name.empty()) box.name = usual.name;
    for (const Axis axis : {AxisX, AxisY}) {
        if (box.size[axis] != 0 || box.flex[axis] != 0) continue;
        box.size[axis] = usual.size[axis];
        box.flex[axis] = usual.flex[axis];
    }
    // Must come before the pin is filled in. A caller's own pin then keeps an offset of 0 instead
    // of one meant for another corner.
    if (box.offset == Vec2(0) && !box.pin) box.offset = usual.offset;
    if (!box.pin) box.pin = usual.pin;
    if (!box.gap) box.gap = usual.gap;
    if (!box.padding) box.padding = usual.padding;
    if (!box.justify) box.justify = usual.justify;
    if (!box.align) box.align = usual.align;
    return box;
}

SceneObject& ScreenCanvas(Parent parent, std::string name, int layer) {
    return AddCanvas(parent.object, std::move(name), layer).Object();
}

SceneObject& Area(Parent parent, const Box& box) {
    // Stays inactive until its widget has its size and place.
    SceneObject& object = parent.object.AddInactiveChild(box.name.empty() ? "Area" : box.name);
    auto& widget = object.Add<Widget>();
    widget.size = box.size;
    widget.flex = box.flex;
    if (box.pin || !parent.object.Get<Layout>()) Float(widget, box);
    object.SetActive(!box.hidden);
    return object;
}

SceneObject& Row(Parent parent, const Box& box) {
    return Stack(parent, AxisX, WithDefaults(box, {.name = "Row"}));
}

SceneObject& Column(Parent parent, const Box& box) {
    return Stack(parent, AxisY, WithDefaults(box, {.name = "Column"}));
}

SceneObject& Grid(Parent parent, Vec2 cell, const Box& box, int columns) {
    SceneObject& object = Area(parent, WithDefaults(box, {.name = "Grid"}));
    auto& grid = object.Add<GridLayout>();
    SetSpacing(grid, box);
    grid.cell = cell;
    grid.columns = columns;
    grid.justify = box.justify.value_or(Align::Stretch);
    return object;
}

void Spacer(Parent parent) {
    Area(parent, {.name = "Spacer", .flex = Fill});
}

void Divider(Parent parent) {
    const auto* stack = parent.object.Get<StackLayout>();
    // The line runs across the stack: in a row it is 1 wide and stretches in height, in a column
    // or elsewhere it is 1 high and stretches in width.
    const Vec2 along = stack && stack->direction == AxisX ? Tall : Wide;
    Shape(parent, {Hairline}, {.name = "Divider", .size = Fill - along, .flex = along});
}

SceneObject& Paint(SceneObject& object, const Surface& surface) {
    // Reuses an image that is already there, so painting twice replaces the surface.
    auto& image = object.Get<Image>() ? *object.Get<Image>() : object.Add<Image>();
    image.SetSurface(surface);
    WidgetOf(image).blocksPointer = true;
    return object;
}

SceneObject& Panel(Parent parent, const Box& box, const Surface& surface) {
    return Paint(Column(parent, WithDefaults(box, {.name = "Panel", .padding = Vec2(Gap + SmallGap)})), surface);
}

Image& Shape(Parent parent, const Surface& surface, const Box& box) {
    auto& image = Area(parent, WithDefaults(box, {.name = "Shape"})).Add<Image>();
    image.SetSurface(surface);
    return image;
}

Image& Backdrop(Parent parent, const Surface& surface) {
    Image& image = Shape(parent, surface, {.name = "Backdrop"});
    image.fit = ImageFit::Cover;
    WidgetOf(image).coversScreen = true;
    WidgetOf(image).blocksPointer = true;
    return image;
}

}  // namespace theme
