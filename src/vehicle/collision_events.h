#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigid_body.h"

namespace Vantor {

// What a hit or a scrape calls for: the first entry whose mask holds the other object's layer and whose range holds
// the hit's magnitude, minimum included.
template <class Response>
struct CollisionResponse {
    Response Value{};
    engine::LayerMask CollisionMask = engine::LayerMask::All();
    float MinMagnitudeCollision = 0;
    float MaxMagnitudeCollision = std::numeric_limits<float>::infinity();
};

template <class Response>
const CollisionResponse<Response>* FindCollisionResponse(const std::vector<CollisionResponse<Response>>& responses,
                                                         int layer, float magnitude) {
    for (const auto& response : responses) {
        if (response.CollisionMask.Contains(layer) && response.MinMagnitudeCollision <= magnitude &&
            magnitude < response.MaxMagnitudeCollision) {
            return &response;
        }
    }
    return nullptr;
}

// m/s between the two bodies; against the static world, that of the collision.
inline float RelativeSpeed(const engine::Collision& collision, const engine::RigidBody& own) {
    return collision.otherBody ? glm::length(collision.otherBody->Velocity() - own.Velocity())
                               : glm::length(collision.relativeVelocity);
}

// A contact that lasts is worth a sound or sparks while the vehicle moves and slides along the world, or fast
// against another body.
inline bool IsScrape(const engine::Collision& collision, const engine::RigidBody& own, float vehicleSpeed) {
    return vehicleSpeed >= 1 && (!collision.otherBody || RelativeSpeed(collision, own) > 5);
}

}  // namespace Vantor
