#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May be true for a box that only passes near a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;  // facing inward
};

}  // namespace engine
