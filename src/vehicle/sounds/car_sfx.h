#pragma once

#include <vector>

#include "vehicle/sounds/vehicle_sfx.h"

namespace Vantor {

class CarController;

// A car's own sounds on top of every vehicle's: the engine, a bank of loops cross-faded by its speed, the turbo's
// whistle and blow-off, the nitrous, the wind, the start and stop of the engine, and backfires.
class CarSFX : public VehicleSFX {
public:
    engine::Ref<engine::AudioSource> EngineSourceRef;  // the model of the engine sources
    engine::AudioClip StartEngineClip;
    engine::AudioClip StopEngineClip;
    // Any of them may be missing.
    engine::AudioClip LowEngineClip;
    engine::AudioClip MediumEngineClip;
    engine::AudioClip HighEngineClip;
    float MinEnginePitch = 0.5f;
    float MaxEnginePitch = 1.5f;

    engine::Ref<engine::AudioSource> TurboSource;
    engine::AudioClip TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1;  // s of real time
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f;
    float MaxTurboPith = 1.5f;

    engine::Ref<engine::AudioSource> BoostSource;
    std::vector<engine::AudioClip> BackFireClips;

    engine::Ref<engine::AudioSource> SpeedWindSource;
    float WindSoundStartSpeed = 20;  // m/s
    float WindSoundMaxSpeed = 100;
    float WindSoundStartPitch = 0.4f;
    float WindSoundMaxPitch = 1.5f;

    CarController* Car() const { return car_.Get(); }
    // The top of each engine source's share of the revs, 0..1.
    const std::vector<float>& EngineSourcesRanges() const { return engineSourcesRanges_; }
    const std::vector<engine::Ref<engine::AudioSource>>& EngineSources() const { return engineSources_; }

    void Start() override;
    void OnDestroy() override;

private:
    void BuildEngineBank();
    void UpdateEngine();
    void UpdateStoppedEngine(float pitchGoal);
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWind();
    void OnStartEngine(float crankTime);
    void OnStopEngine();
    void OnBackFire();

    engine::Ref<CarController> car_;
    double lastBlowOffTime_ = -1e9;  // s of real time
    std::vector<float> engineSourcesRanges_{1};
    std::vector<engine::Ref<engine::AudioSource>> engineSources_;
};

}  // namespace Vantor
