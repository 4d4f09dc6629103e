#include "engine/render/lamp_glow.h"

#include "engine/scene/scene_object.h"

namespace engine {

LampGlow::LampGlow() {
    texture = "images/effects/glow.png";
    blend = Blend::Additive;
}

void LampGlow::AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const {
    const Vec3 toViewer = Normalized(viewpoint.position - Object().Position());
    const float strength = InverseLerp(0, 0.6f, glm::dot(toViewer, Object().Forward()));
    const float radius = size / 2;
    // Brought toward the viewer, so that the body around the lamp does not cut into it.
    sprites.push_back(Sprite::Around(Object().Position() + toViewer * radius, viewpoint.right * radius,
                                     viewpoint.up * radius, color.WithAlpha(color.a * strength)));
}

}  // namespace engine
