/*
 * Records where the object has been and draws the record as a ribbon: LateUpdate adds and expires
 * points, and AppendSprites turns each stretch between neighbours into one quad.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void TrailRenderer::LateUpdate(float) {
    const Point head{Object().Position(), Time().Now()};
    std::erase_if(points_, [&](const Point& point) { return head.time - point.time >= lifetime; });
    if (points_.empty() || glm::distance(points_.back().position, head.position) >= minPointDistance) {
        points_.push_back(head);
    }
}

void TrailRenderer::AppendSprites(const Viewpoint&, std::vector<Sprite>& sprites) const {
    constexpr float FadingShare = 0.4f;  // of the lifetime
    Vec3 lastSide(0);
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vec3 from = points_[i].position;
        const Vec3 to = i + 1 < points_.size() ? points_[i + 1].position : Object().Position();
        const Vec3 side = Normalized(glm::cross(UpAxis, to - from)) * (width / 2);
        if (side == Vec3(0)) continue;
        // Reusing the last quad's end edge closes the joint at a bend; on a turn of 90 degrees or
        // more it starts square, or the quad would fold over.
        const Vec3 fromSide = glm::dot(lastSide, side) > 0 ? lastSide : side;
        const float remaining = 1 - static_cast<float>(Time().Now() - points_[i].time) / lifetime;
        // At a lifetime of 5 s, a point 4 s old has 0.2 left, so alpha is halved: 0.2 / 0.4.
        sprites.push_back({{to - side, to + side, from + fromSide, from - fromSide},
                           color.WithAlpha(color.a * Clamp01(remaining / FadingShare))});
        lastSide = side;
    }
}

}  // namespace engine
