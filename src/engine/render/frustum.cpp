/*
 * Takes six clip planes out of a view-projection matrix and tests boxes against them; the planes
 * stay unnormalised, since only the sign of a distance counts.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM indexes a matrix by column, so transposing it lets rows[i] be a row.
    const Mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 extent = box.max - center;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal: if even that one is behind the
        // plane, the whole box is.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extent) + plane.w >= 0;
    });
}

}  // namespace engine
