#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace engine {

// The corners of a convex shape, anticlockwise.
using Outline = std::vector<Vec2>;

// A slanted one stays inside the rectangle. `pixelsPerUnit` decides how finely the corners are rounded.
Outline RoundedOutline(const Rect& rect, float radius, float slant, float pixelsPerUnit);
// The part on the side of a line through `point` that `normal` points to.
Outline Clipped(const Outline& outline, Vec2 point, Vec2 normal);
// The part within at most 180 degrees, counted clockwise from the top.
Outline Wedge(const Outline& outline, Vec2 center, float fromDegrees, float toDegrees);
// For each corner, the move that takes its two edges inward by one.
std::vector<Vec2> InwardSteps(const Outline& outline);

}  // namespace engine
