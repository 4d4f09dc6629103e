#pragma once

#include "engine/render/sprite_effect.h"

namespace engine {

// The halo of a lit lamp that shines along its object's forward axis. From the side it fades; from behind it is unseen.
class LampGlow : public SpriteEffect {
public:
    LampGlow();

    Color color;
    float size = 0.7f;  // m

    void AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const override;
};

}  // namespace engine
