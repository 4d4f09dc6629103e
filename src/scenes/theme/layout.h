#pragma once

#include <optional>
#include <string>

#include "engine/ui/widget.h"
#include "scenes/theme/style.h"

namespace theme {

// What a part is built under: an object, or the object of a component.
struct Parent {
    Parent(engine::SceneObject& parent) : object(parent) {}
    Parent(const engine::Component& component) : object(component.Object()) {}

    engine::SceneObject& object;
};

// For Box::flex.
inline constexpr Vec2 Wide{1, 0};
inline constexpr Vec2 Tall{0, 1};
inline constexpr Vec2 Fill{1, 1};

// For Box::pin.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

// Where a part goes and how it holds its children. In a row, column or grid it takes the next place; pinned, or under
// any other parent, it floats. A bar along the top is {.size = {0, 72}, .flex = Wide, .pin = Top}.
struct Box {
    std::string name;  // empty: the part's term, or its kind
    Vec2 size{0};      // 0: the part's usual size, or that of its content
    Vec2 flex{0};      // its share of the spare room; a floating part spans its parent instead
    std::optional<Vec2> pin;
    Vec2 margin{0};  // of a floating part, from the edges it is pinned to or spans
    Vec2 offset{0};  // of a floating part; y points up

    std::optional<float> gap;      // usually Gap
    std::optional<Vec2> padding;   // on each side
    std::optional<Align> justify;  // along a row or column; usually Start
    std::optional<Align> align;    // across it; usually Center in a row and Stretch in a column
    bool hidden = false;           // built inactive, as the root of a template is
};

// For writing parts: the box with what it leaves open taken from the part's usual one.
Box WithDefaults(Box box, const Box& usual);

// The root of a screen's widgets.
engine::SceneObject& ScreenCanvas(Parent parent, std::string name, int layer = ScreenLayer);

// A bare rectangle, whose children float.
engine::SceneObject& Area(Parent parent, const Box& box = {});
engine::SceneObject& Row(Parent parent, const Box& box = {});
engine::SceneObject& Column(Parent parent, const Box& box = {});
// With no number of columns, as many as fit. The cells widen to fill a row unless the box says how to justify them.
engine::SceneObject& Grid(Parent parent, Vec2 cell, const Box& box = {}, int columns = 0);
// Takes up the spare room of a row or column.
void Spacer(Parent parent);
// A thin line across a row or column.
void Divider(Parent parent);

// Gives a rectangle a background that stops the pointer: Paint(Row(list, {...}), Raised).
engine::SceneObject& Paint(engine::SceneObject& object, const engine::Surface& surface);
// A painted, padded column.
engine::SceneObject& Panel(Parent parent, const Box& box = {}, const engine::Surface& surface = Glass);
// A coloured shape that lets the pointer through.
engine::Image& Shape(Parent parent, const engine::Surface& surface, const Box& box = {});
// Covers the whole screen, beyond the safe area too, and stops the pointer.
engine::Image& Backdrop(Parent parent, const engine::Surface& surface = {Ink.WithAlpha(0.78f)});

}  // namespace theme
