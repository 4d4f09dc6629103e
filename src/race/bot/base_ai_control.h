/*
 * Defines the nitrous zone and the base that bot drivers build on. A derived layer writes the
 * protected control values, and the car gets them through the ICarControl getters once Start has
 * registered this object. Boost is kept apart: it follows from the zone the bot is in and is not
 * open to derived layers.
 */
#pragma once

#include <memory>

#include "race/bot/ai_config.h"
#include "vehicle/car/car_controller.h"

namespace Vantor {

// Beside a trigger volume on the track: a zone in which bots may fire their nitrous.
class AITrigger : public engine::Component {
public:
    // Compared with a random draw when a bot enters. At 0 the zone never fires and no draw is
    // made.
    float BoostProbability = 0;

    bool Boost() const { return BoostProbability > 0; }
};

// The first layer of a bot: its control values, its configuration and the nitrous zones.
class BaseAIControl : public engine::Component, public ICarControl {
public:
    // Must be set before Config or any getter built on it is called, since it is dereferenced
    // unchecked. Bots can share one asset, which they cannot change through this pointer.
    std::shared_ptr<const BaseAIConfigAsset> AIConfigAsset;

    int Order() const override { return StepOrder::Drivers; }
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float Horizontal() const override { return horizontal_; }
    void SetHorizontal(float horizontal) override { horizontal_ = horizontal; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    // Sees only the base part of the asset, even when a RaceAIConfigAsset is assigned.
    const BaseAIConfig& Config() const { return AIConfigAsset->AIConfig; }
    float MaxSpeed() const { return Config().MaxSpeed; }
    float MinSpeed() const { return Config().MinSpeed; }
    float SetSteerAngleMultiplayer() const { return Config().SetSteerAngleMultiplayer; }
    float OffsetToTargetPoint() const { return Config().OffsetToTargetPoint; }
    float SpeedFactorToTargetPoint() const { return Config().SpeedFactorToTargetPoint; }
    float OffsetTurnPrediction() const { return Config().OffsetTurnPrediction; }
    float SpeedFactorToTurnPrediction() const { return Config().SpeedFactorToTurnPrediction; }
    float LookAngleSppedFactor() const { return Config().LookAngleSppedFactor; }
    float ReverseWaitTime() const { return Config().ReverseWaitTime; }
    float ReverseTime() const { return Config().ReverseTime; }
    float BetweenReverseTimeForReset() const { return Config().BetweenReverseTimeForReset; }

protected:
    // Leaves the handbrake and the boost as they are.
    void ReleaseControls() { acceleration_ = brakeReverse_ = horizontal_ = 0; }

    // Empty until Start has run.
    engine::Ref<CarController> car_;
    float acceleration_ = 0;
    float brakeReverse_ = 0;
    float horizontal_ = 0;
    bool handBrake_ = false;

private:
    void SetActiveTrigger(AITrigger* trigger);

    // The zone entered last, or null. It changes together with boost_, through SetActiveTrigger
    // alone.
    engine::Ref<AITrigger> activeTrigger_;
    bool boost_ = false;
};

}  // namespace Vantor
