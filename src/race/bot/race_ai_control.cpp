/*
 * Turns route progress and ray hits into steering, pedals and handbrake for a racing bot. A fixed
 * step first checks whether the car must be held, then advances the progress, and then either goes
 * on reversing or drives: it picks a speed, shifts sideways, steers at the shifted target and
 * checks for being stuck. The probes are cast last, so a step drives on hits from earlier steps.
 */
#include "race/bot/race_ai_control.h"

#include <algorithm>

#include "race/race_manager.h"
#include "vehicle/extentions.h"

using namespace engine;

namespace Vantor {

using MathExtentions::Clamp;

void RaceAIControl::Start() {
    PositioningAIControl::Start();
    if (!IsEnabled()) return;
    if (const auto* racing = dynamic_cast<const RaceAIConfigAsset*>(AIConfigAsset.get())) {
        raceConfig_ = racing->RaceAIConfig;
    }
    if (!RaceManager::Instance) return;
    RaceManager::Instance->OnRaceStart.Subscribe(this, &RaceAIControl::StartRace);
    RaceManager::Instance->OnBotFinish.Subscribe(this, &RaceAIControl::FinishBot);
}

void RaceAIControl::OnDisable() {
    if (!RaceManager::Instance) return;
    RaceManager::Instance->OnRaceStart.Unsubscribe(this);
    RaceManager::Instance->OnBotFinish.Unsubscribe(this);
}

void RaceAIControl::StartRace() {
    handBrake_ = false;
    raceStarted_ = true;
}

void RaceAIControl::FinishBot() {
    constexpr float ResetDelay = 2;  // s
    handBrake_ = true;
    // FixedUpdate works the handbrake out anew from this flag, so clearing it is what keeps the
    // car held.
    raceStarted_ = false;
    CallAfter(ResetDelay, [this] { car_->ResetVehicle(); });
}

void RaceAIControl::FixedUpdate(float step) {
    handBrake_ = !raceStarted_ || Finished();
    if (handBrake_) return ReleaseControls();
    PositioningAIControl::FixedUpdate(step);
    if (reverse_) return KeepReversing(step);
    DriveForward(step);
    probes_.Update(*car_, raceConfig_);
}

void RaceAIControl::DriveForward(float step) {
    const RoutePoint target = PointAhead(OffsetToTargetPoint(), SpeedFactorToTargetPoint());
    PressPedalsFor(std::min(SpeedBehindTraffic(SpeedForBend()), SpeedLimit()));
    MoveSideways(target, step);
    SteerAt(target);
    RecoverIfStuck(step);
}

AIPath::RoutePoint RaceAIControl::PointAhead(float metres, float seconds) const {
    // The look-ahead grows with speed: 5 m plus 0.5 s at 20 m/s is 15 m beyond the progress point.
    return AIPath->GetRoutePoint(ProgressDistance() + metres + seconds * car_->CurrentSpeed());
}

// Degrees from the nose, positive to the right.
float RaceAIControl::BearingTo(Vec3 point) const {
    return SignedAngle(ForwardAxis, VectorExtentions::ZeroHeight(Object().InverseTransformPoint(point)), UpAxis);
}

float RaceAIControl::SpeedForBend() const {
    const RoutePoint ahead = PointAhead(OffsetTurnPrediction(), SpeedFactorToTurnPrediction());
    // This is 1 for a point dead ahead and falls to 0 as its bearing reaches LookAngleSppedFactor:
    // at 15 of 30 degrees it is 0.5, midway between MinSpeed and SpeedLimit.
    const float straightness = std::abs(1 - std::abs(BearingTo(ahead.Position)) / LookAngleSppedFactor());
    return Clamp(Lerp(MinSpeed(), SpeedLimit(), straightness), MinSpeed(), MaxSpeed());
}

float RaceAIControl::SpeedBehindTraffic(float desired) const {
    constexpr float SafeGap = 2;  // m
    if (!probes_.AheadRB) return desired;
    // With 20 m/s ahead, 30 desired and an Aggressiveness of 0.5, close is 25; at a distance of 12
    // m and an ObstacleHitDistance of 20, room is 0.5 and the result 27.5. The outer min stops a
    // faster car ahead from raising the speed.
    const float close = Lerp(glm::length(probes_.AheadRB->Velocity()), desired, Aggressiveness());
    const float room = (probes_.DistanceToAheadCollider - SafeGap) / ObstacleHitDistance();
    return std::min(Lerp(close, desired, room), desired);
}

void RaceAIControl::PressPedalsFor(float targetSpeed) {
    const float speed = car_->CurrentSpeed();
    const float standing = targetSpeed > 0 ? 1 : 0;
    // The relative speed error: at 20 m/s a target of 25 gives 0.25 throttle and one of 15 gives
    // 0.25 brake. A standing car would divide by zero, so it gets full throttle or none.
    const float pedal = speed > 0 ? Clamp(targetSpeed / speed - 1, -1, 1) : standing;
    acceleration_ = std::max(pedal, 0.0f);
    brakeReverse_ = std::max(-pedal, 0.0f);
}

float RaceAIControl::WantedOffset(const RoutePoint& target) const {
    const float left = -target.OvertakeZoneLeft;
    const float right = target.OvertakeZoneRight;
    if (probes_.frontLeft && probes_.frontRight) {
        return OffsetToTargetPoint() != 0 && *probes_.frontLeft < *probes_.frontRight ? right : left;
    }
    if (probes_.frontLeft) return right;
    if (probes_.frontRight) return left;
    if (probes_.frontCenter) return currentHorizontalOffset_ > 0 ? right : left;
    // Offsets are positive to the right, so from there the way back to the route is on the left.
    // The car keeps its offset while the ray along that side is hit.
    const bool wayBackIsBlocked = (currentHorizontalOffset_ > 0 ? probes_.rearLeft : probes_.rearRight).has_value();
    return wayBackIsBlocked ? currentHorizontalOffset_ : 0;
}

void RaceAIControl::MoveSideways(const RoutePoint& target, float step) {
    // The nearer the car ahead, the faster the shift: 5 m of 20 gives 0.75 of the full rate, while
    // no body ahead gives 0.2.
    const float urgency = probes_.AheadRB ? 1 - probes_.DistanceToAheadCollider / ObstacleHitDistance() : 0.2f;
    const float moved =
        MoveTowards(currentHorizontalOffset_, WantedOffset(target), urgency * ChangeHorizontalOffsetSpeed() * step);
    currentHorizontalOffset_ = Clamp(moved, -target.OvertakeZoneLeft, target.OvertakeZoneRight);
}

void RaceAIControl::SteerAt(const RoutePoint& target) {
    const Vec3 offset = currentHorizontalOffset_ * glm::cross(Object().Up(), Normalized(target.Direction));
    const float fullLock = car_->Steer.MaxSteerAngle;
    const float share = fullLock != 0 ? BearingTo(target.Position + offset) / fullLock : 0;
    horizontal_ = Clamp(share * SetSteerAngleMultiplayer(), -1, 1);
}

void RaceAIControl::RecoverIfStuck(float step) {
    const float pedal = acceleration_ + brakeReverse_;
    const bool stuck = car_->CurrentSpeed() < 1 && pedal > 0.1f;
    if (stuck && reverseTimer_ < ReverseWaitTime()) {
        reverseTimer_ += step;
        return;
    }
    // KeepReversing counts on the same timer, so it must start from zero; a step without being
    // stuck also restarts the wait.
    reverseTimer_ = 0;
    if (!stuck) return;

    if (Time().Now() - lastReverseTime_ > BetweenReverseTimeForReset()) {
        reverse_ = true;
        // Going backwards on the opposite lock keeps turning the nose the way the bot was
        // steering.
        horizontal_ = -horizontal_;
        brakeReverse_ = pedal;
        acceleration_ = 0;
    } else {
        ReleaseControls();
        car_->ResetVehicle();
    }
}

void RaceAIControl::KeepReversing(float step) {
    // The inputs set by RecoverIfStuck stay in force here, as FixedUpdate skips DriveForward
    // meanwhile.
    if (reverseTimer_ < ReverseTime()) {
        reverseTimer_ += step;
        return;
    }
    lastReverseTime_ = Time().Now();
    reverseTimer_ = 0;
    reverse_ = false;
}

}  // namespace Vantor
