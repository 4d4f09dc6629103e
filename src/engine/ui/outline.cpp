/*
 * Builds convex loops of points and cuts them down. Corners go in through AddCorner in
 * anticlockwise order with y up, and Clipped keeps that order; InwardSteps depends on it, since it
 * takes the left of each edge as the inside.
 */
#include "engine/ui/outline.h"

#include <algorithm>

namespace engine {
namespace {

void AddCorner(Outline& outline, Vec2 point) {
    constexpr float Closest = 0.01f;
    // Compared with the front too, because the loop closes there. A repeated corner would make an
    // edge without a direction for InwardSteps.
    const auto repeats = [point](Vec2 other) { return SquaredLength(point - other) < Closest * Closest; };
    if (outline.empty() || !(repeats(outline.back()) || repeats(outline.front()))) outline.push_back(point);
}

Vec2 TurnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

Vec2 Bearing(float degrees) {
    return {std::sin(degrees * DegreesToRadians), std::cos(degrees * DegreesToRadians)};
}

}  // namespace

Outline RoundedOutline(const Rect& rect, float radius, float slant, float pixelsPerUnit) {
    const Vec2 size = rect.Size();
    const float lean = std::clamp(slant * size.y, -size.x * 0.9f, size.x * 0.9f);
    const Vec2 half = Vec2(size.x - std::abs(lean), size.y) * 0.5f;
    radius = std::min({radius, half.x, half.y});
    // A radius of 16 pixels gives 5 segments a quarter; a radius of 0 gives one point.
    const int segments = radius > 0 ? static_cast<int>(std::sqrt(radius * pixelsPerUnit)) + 1 : 0;

    Outline outline;
    Vec2 corner(1, 1);
    for (int quarter = 0; quarter < 4; ++quarter, corner = TurnedLeft(corner)) {
        for (int i = 0; i <= segments; ++i) {
            const float turned =
                static_cast<float>(quarter) + static_cast<float>(i) / static_cast<float>(std::max(segments, 1));
            const Vec2 point = corner * (half - radius) + Bearing(90 - 90 * turned) * radius;
            AddCorner(outline, rect.Center() + Vec2(point.x + point.y * lean / size.y, point.y));
        }
    }
    return outline;
}

Outline Clipped(const Outline& outline, Vec2 point, Vec2 normal) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide >= 0) AddCorner(kept, from);
        // Sides of 3 and -1 put the crossing 3/4 of the way along. The signs differ here, so the
        // divisor cannot be 0.
        if ((fromSide >= 0) != (toSide >= 0)) AddCorner(kept, Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

Outline Wedge(const Outline& outline, Vec2 center, float fromDegrees, float toDegrees) {
    // From 0 to 90 this keeps what is right of the center and then what is above it.
    return Clipped(Clipped(outline, center, Bearing(fromDegrees + 90)), center, Bearing(toDegrees - 90));
}

std::vector<Vec2> InwardSteps(const Outline& outline) {
    constexpr float SharpestMitre = 0.25f;
    const size_t count = outline.size();
    const auto inward = [&](size_t edge) {
        const Vec2 along = outline[(edge + 1) % count] - outline[edge];
        return TurnedLeft(along) / std::max(glm::length(along), 1e-6f);
    };
    std::vector<Vec2> steps(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inward((i + count - 1) % count);
        const Vec2 after = inward(i);
        // A square corner moves by one along both normals, a straight one by the plain normal; the
        // lower bound stops very sharp corners from shooting far off.
        steps[i] = (before + after) / std::max(1 + glm::dot(before, after), SharpestMitre);
    }
    return steps;
}

}  // namespace engine
