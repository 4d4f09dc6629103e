#pragma once

#include <optional>

#include "race/bot/ai_config.h"
#include "vehicle/vehicle_controller.h"

namespace Vantor {

// A bot's eyes: three rays ahead and one along each side, cast a few times a second at the other cars' detection
// volumes.
class ObstacleProbes {
public:
    // The distance to what a probe hit, in metres.
    using Hit = std::optional<float>;

    Hit frontLeft, frontRight, frontCenter;
    Hit rearLeft, rearRight;
    // Of the nearest front hit; empty when that was no body.
    engine::Ref<engine::RigidBody> AheadRB;
    float DistanceToAheadCollider = 0;

    // Casts those that are due.
    void Update(const VehicleController& car, const RaceAIConfig& config);

private:
    void LookAhead(const VehicleController& car, const RaceAIConfig& config);
    void LookAlongSides(const VehicleController& car, const RaceAIConfig& config);

    double lastMainHitsTime_ = 0;
    double lastAdditionalHitsTime_ = 0;
};

}  // namespace Vantor
