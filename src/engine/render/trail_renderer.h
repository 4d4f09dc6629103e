#pragma once

#include <vector>

#include "engine/render/sprite_effect.h"

namespace engine {

// A level ribbon along the path of its object, such as a tyre mark. It stays in the world and fades from its old end.
class TrailRenderer : public SpriteEffect {
public:
    struct Point {
        Vec3 position;
        double time;  // s of scaled time at which it was laid
    };

    float lifetime = 5;             // s
    float width = 0.25f;            // m
    float minPointDistance = 0.4f;  // m; the texture repeats from point to point
    Color color;

    // Forgets the path; the next begins where the object is at the end of this frame.
    void Clear() { points_.clear(); }
    // Oldest first.
    const std::vector<Point>& Points() const { return points_; }

    void LateUpdate(float deltaTime) override;
    bool LiesOnGround() const override { return true; }
    void AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
