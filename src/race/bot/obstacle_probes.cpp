/*
 * Casts rays from a car to find what lies ahead of it and along its flanks, and leaves the results
 * in fields for the caller to read. Update runs two independent timers, one for the front rays and
 * one for the side rays, so between casts the fields hold the last results. Cast turns car-space
 * values into world space and filters by the AI detection layer.
 */
#include "race/bot/obstacle_probes.h"

#include <limits>

#include "engine/physics/physics.h"
#include "vehicle/settings.h"

using namespace engine;

namespace Vantor {
namespace {

// The origin and the direction are in the car's space.
std::optional<RaycastHit> Cast(const VehicleController& car, Vec3 origin, Vec3 direction, float length) {
    const Ray ray{car.Object().TransformPoint(origin), car.Object().TransformDirection(direction), length};
    return car.Service<Physics>().Raycast(ray, LayerMask::Of(B::GameSettings(car.GetWorld()).LayerForAiDetection));
}

}  // namespace

void ObstacleProbes::Update(const VehicleController& car, const RaceAIConfig& config) {
    const double now = car.Time().Now();
    if (now - lastMainHitsTime_ >= config.MainHitDellayTime) {
        lastMainHitsTime_ = now;
        LookAhead(car, config);
    }
    if (now - lastAdditionalHitsTime_ >= config.AdditionalHitDellayTime) {
        lastAdditionalHitsTime_ = now;
        LookAlongSides(car, config);
    }
}

void ObstacleProbes::LookAhead(const VehicleController& car, const RaceAIConfig& config) {
    // Cleared before the rays run, since a probe overwrites these just for a nearer hit; with no
    // hit the distance stays at the float maximum.
    AheadRB = nullptr;
    DistanceToAheadCollider = std::numeric_limits<float>::max();
    const auto probe = [&](float x, float z, float length) -> Hit {
        // The sideways part has the opposite sign to x, so a positive offset leans the outer rays
        // towards the middle: with x = 1, an offset of 0.1 and an ObstacleHitDistance of 10, the
        // ray drifts 0.1 m inwards over 10 m.
        const Vec3 direction = Normalized({-x * config.OffsetForMainHitDirections, 0, config.ObstacleHitDistance});
        const auto hit = Cast(car, {x, config.HitPointHeight, z}, direction, length);
        if (!hit) return std::nullopt;
        if (hit->distance < DistanceToAheadCollider) {
            DistanceToAheadCollider = hit->distance;
            AheadRB = hit->body;
        }
        return hit->distance;
    };
    const Vec3 extents = car.Bounds().Size() / 2.0f;
    const float side = extents.x + config.OffsetForMainHitPoints;
    frontLeft = probe(-side, extents.z, config.ObstacleHitDistance);
    frontRight = probe(side, extents.z, config.ObstacleHitDistance);
    frontCenter = probe(car.Bounds().Center().x, extents.z + 1, config.ObstacleHitDistance / 2);
}

void ObstacleProbes::LookAlongSides(const VehicleController& car, const RaceAIConfig& config) {
    const Vec3 extents = car.Bounds().Size() / 2.0f;
    const auto probe = [&](float x) -> Hit {
        // The ray starts at the tail, so it needs the car's whole length on top to reach
        // ObstacleHitDistance past the nose: a 4 m car and 10 m give 14 m.
        const float length = config.ObstacleHitDistance + 2 * extents.z;
        const auto hit = Cast(car, {x, config.HitPointHeight, -extents.z}, ForwardAxis, length);
        return hit ? Hit(hit->distance) : std::nullopt;
    };
    const float side = extents.x + config.OffsetForAdditionalHitPoints;
    rearLeft = probe(-side);
    rearRight = probe(side);
}

}  // namespace Vantor
