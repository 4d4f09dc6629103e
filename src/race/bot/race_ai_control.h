#pragma once

#include "race/bot/obstacle_probes.h"
#include "race/bot/positioning_ai_control.h"

namespace Vantor {

// The bot driver. It holds the car until the race starts, then follows its route, slows for bends and for a car ahead,
// overtakes, and backs out when it is stuck.
class RaceAIControl : public PositioningAIControl {
public:
    void Start() override;
    void OnDisable() override;
    void FixedUpdate(float step) override;

    void StartRace();
    void FinishBot();

    const RaceAIConfig& RaceConfig() const { return raceConfig_; }
    void SetRaceAIConfig(const RaceAIConfig& config) { raceConfig_ = config; }
    float Aggressiveness() const { return raceConfig_.Aggressiveness; }
    float ObstacleHitDistance() const { return raceConfig_.ObstacleHitDistance; }
    float HitPointHeight() const { return raceConfig_.HitPointHeight; }
    float ChangeHorizontalOffsetSpeed() const { return raceConfig_.ChangeHorizontalOffsetSpeed; }
    float OffsetForMainHitPoints() const { return raceConfig_.OffsetForMainHitPoints; }
    float OffsetForMainHitDirections() const { return raceConfig_.OffsetForMainHitDirections; }
    float OffsetForAdditionalHitPoints() const { return raceConfig_.OffsetForAdditionalHitPoints; }
    float MainHitDellayTime() const { return raceConfig_.MainHitDellayTime; }
    float AdditionalHitDellayTime() const { return raceConfig_.AdditionalHitDellayTime; }

private:
    using RoutePoint = Vantor::AIPath::RoutePoint;

    void DriveForward(float step);
    RoutePoint PointAhead(float metres, float seconds) const;
    float BearingTo(engine::Vec3 point) const;
    float SpeedForBend() const;
    float SpeedBehindTraffic(float desired) const;
    void PressPedalsFor(float targetSpeed);
    float WantedOffset(const RoutePoint& target) const;
    void MoveSideways(const RoutePoint& target, float step);
    void SteerAt(const RoutePoint& target);
    void RecoverIfStuck(float step);
    void KeepReversing(float step);

    RaceAIConfig raceConfig_;
    ObstacleProbes probes_;
    bool raceStarted_ = false;
    float currentHorizontalOffset_ = 0;  // m to the right of the route
    bool reverse_ = false;
    float reverseTimer_ = 0;  // s stuck, or s reversing
    double lastReverseTime_ = 0;
};

}  // namespace Vantor
