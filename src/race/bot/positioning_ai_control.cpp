/*
 * Tracks how far along its route a car has come. Start settles the route and the configuration,
 * then NearestDistance searches the whole route for a starting point. After that FixedUpdate steps
 * the progress point forward until it is no longer behind the car, and repeats the search when the
 * route has been changed.
 */
#include "race/bot/positioning_ai_control.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float ShortestStride = 0.5f;  // m along the route

}  // namespace

void PositioningAIControl::Start() {
    if (!AIPath) AIPath = Vantor::AIPath::FirstPath(GetWorld());
    if (AIPath && !AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIPath || !AIConfigAsset) {
        LogError("{}", AIPath ? "AIConfig not found" : "AIPath not found");
        return SetEnabled(false);
    }
    BaseAIControl::Start();
    FindProgress();
}

void PositioningAIControl::FindProgress() {
    progressPath_ = AIPath.Get();
    MoveProgressTo(NearestDistance());
}

float PositioningAIControl::NearestDistance() const {
    float nearest = 0;
    float smallestGap = std::numeric_limits<float>::infinity();
    // Rounded up so that the end of the route is covered: 10.2 m gives 21, whose sample lies at
    // 10.5 m.
    const int lastSample = static_cast<int>(std::ceil(AIPath->Length() / ShortestStride));
    for (int sample = 0; sample <= lastSample; ++sample) {
        const float distance = static_cast<float>(sample) * ShortestStride;
        const float gap = SquaredLength(AIPath->GetRoutePoint(distance).Position - Object().Position());
        // At equal gaps the earlier sample stays.
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        nearest = distance;
    }
    return nearest;
}

void PositioningAIControl::FixedUpdate(float step) {
    if (AIPath && AIPath != progressPath_) FindProgress();
    // The floor keeps the loop below advancing when the car stands still; at 50 m/s and a 0.02 s
    // step the stride is 1 m.
    const float stride = std::max(car_->CurrentSpeed() * step, ShortestStride);
    // A negative dot product means the point lies behind the car, seen along the route.
    while (glm::dot(progressPoint_.Position - Object().Position(), progressPoint_.Direction) < 0) {
        MoveProgressTo(progressDistance_ + stride);
    }
}

void PositioningAIControl::MoveProgressTo(float distance) {
    progressDistance_ = distance;
    progressPoint_ = AIPath->GetRoutePoint(distance);
}

}  // namespace Vantor
