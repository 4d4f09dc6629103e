#pragma once

#include "engine/core/math.h"

namespace engine {

// Indexes a Vec2.
enum Axis { AxisX, AxisY };

// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Encloses(const Rect& other) const { return Intersection(other) == other; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float by) const { return {min - by, max + by}; }

    bool operator==(const Rect&) const = default;
};

// A flat transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    // Not finite when the transform flattens everything, so that no rectangle contains the result.
    Vec2 Undo(Vec2 point) const {
        const Vec2 offset = point - origin;
        return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / (x.x * y.y - x.y * y.x);
    }

    Rect BoundsOf(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 reach = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
        return {center - reach, center + reach};
    }
};

}  // namespace engine
