/*
 * Turns an object's pose into one flat black sprite just above the ground, its opacity the product
 * of how low and how upright the object is.
 */
#include "engine/render/contact_shadow.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float Darkness = 0.8f;
constexpr Vec2 Overhang{1.4f, 1.22f};  // the picture's size over that of the footprint it blurs
constexpr float Lift = 0.012f;         // m, clear of the ground's own surface

}  // namespace

ContactShadow::ContactShadow(Vec2 footprint) : footprint_(footprint) {
    texture = "images/effects/contact_shadow.png";
}

void ContactShadow::AppendSprites(const Viewpoint&, std::vector<Sprite>& sprites) const {
    const Vec3 position = Object().Position();
    // The range runs backwards: 0.15 m off the ground gives 1, 0.675 m gives a half and 1.2 m
    // gives 0.
    const float nearness = InverseLerp(1.2f, 0.15f, std::abs(position.y - groundHeight));
    const float uprightness = InverseLerp(0.5f, 0.95f, Object().Up().y);
    // Only the yaw is kept, so the patch stays level while the object pitches or rolls.
    const Quat heading = AngleAxis(Yaw(Object().Rotation()), UpAxis);
    // Half sizes, from centre to edge: a footprint of 2 by 4 m gives 1.4 by 2.44.
    const Vec2 reach = footprint_ * Overhang / 2.0f;
    sprites.push_back(Sprite::Around({position.x, groundHeight + Lift, position.z}, heading * RightAxis * reach.x,
                                     heading * ForwardAxis * reach.y, {0, 0, 0, Darkness * nearness * uprightness}));
}

}  // namespace engine
