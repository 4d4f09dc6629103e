/*
 * Lists an effect in the stage for as long as it is enabled.
 */
#include "engine/render/sprite_effect.h"

#include "engine/render/stage.h"

namespace engine {

void SpriteEffect::OnEnable() {
    Service<Stage>().effects.push_back(this);
}

void SpriteEffect::OnDisable() {
    std::erase(Service<Stage>().effects, this);
}

}  // namespace engine
