#pragma once

#include "engine/render/sprite_effect.h"

namespace engine {

// The soft dark patch under a vehicle, where the sky's light does not reach. Its object's origin belongs on the
// ground; the patch fades as the object lifts or tips over.
class ContactShadow : public SpriteEffect {
public:
    // The width and length of what stands on it, in metres.
    explicit ContactShadow(Vec2 footprint);

    float groundHeight = 0;  // m, in the world

    bool LiesOnGround() const override { return true; }
    void AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const override;

private:
    Vec2 footprint_;
};

}  // namespace engine
