/*
 * Drives a car's engine, turbo, boost and wind loops and plays its one-off sounds. Start decides
 * which loops take part and subscribes an update handler for each to UpdateAction, while engine
 * starts, stops and backfires arrive as events from the car. The engine sound is a bank of up to
 * three loops from low to high revs, which share one pitch while the engine runs and are
 * cross-faded by volume.
 */
#include "vehicle/sounds/car_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car/car_controller.h"

using namespace engine;

namespace Vantor {
namespace {

bool IsActive(const Ref<AudioSource>& source) {
    return source && source->Object().IsActiveInHierarchy() && source->IsEnabled();
}

// The handlers call this on every update, so a loop that is already playing is left to run on.
void PlayIfSilent(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

void StopIfPlaying(AudioSource& source) {
    if (source.IsPlaying()) source.Stop();
}

// A share of the way from `from` to `to`, and nothing when the two are one.
float Share(float value, float from, float to) {
    return to != from ? (value - from) / (to - from) : 0;
}

}  // namespace

void CarSFX::Start() {
    VehicleSFX::Start();
    // The base class may have disabled the component in its own Start; nothing is subscribed then.
    if (!IsEnabled()) return;
    car_ = dynamic_cast<CarController*>(Vehicle());
    if (!car_) {
        LogError("[{}] CarSFX without CarController in parent", Object().name);
        return SetEnabled(false);
    }
    // Checked once: a source that is inactive now gets no handler, even if it is activated later.
    if (car_->Engine.EnableBoost && IsActive(BoostSource)) {
        UpdateAction.Subscribe(this, &CarSFX::UpdateBoost);
    } else if (BoostSource) {
        BoostSource->Stop();
    }
    if (car_->Engine.EnableTurbo && IsActive(TurboSource)) {
        UpdateAction.Subscribe(this, &CarSFX::UpdateTurbo);
    } else if (TurboSource) {
        TurboSource->Stop();
    }
    car_->BackFireAction.Subscribe(this, &CarSFX::OnBackFire);
    car_->OnStartEngineAction.Subscribe(this, &CarSFX::OnStartEngine);
    car_->OnStopEngineAction.Subscribe(this, &CarSFX::OnStopEngine);
    if (IsActive(EngineSourceRef)) BuildEngineBank();
    if (IsActive(SpeedWindSource)) UpdateAction.Subscribe(this, &CarSFX::UpdateWind);
}

void CarSFX::OnDestroy() {
    VehicleSFX::OnDestroy();
    // No car was found, or Start stopped before looking for one, so there is nothing to
    // unsubscribe from.
    if (!car_) return;
    car_->BackFireAction.Unsubscribe(this);
    car_->OnStartEngineAction.Unsubscribe(this);
    car_->OnStopEngineAction.Unsubscribe(this);
}

void CarSFX::BuildEngineBank() {
    std::vector<AudioClip> clips;
    for (const AudioClip* clip : {&LowEngineClip, &MediumEngineClip, &HighEngineClip}) {
        if (*clip) clips.push_back(*clip);
    }
    // The upper end of each loop's share of the rev range, lowest loop first. A single loop plays
    // over the whole range and needs none.
    if (clips.size() == 3) engineSourcesRanges_ = {0.3f, 0.6f, 1.0f};
    if (clips.size() == 2) engineSourcesRanges_ = {0.3f, 1.0f};

    bool refServes = false;
    for (size_t i = 0; i < clips.size(); ++i) {
        AudioSource* source = nullptr;
        // The reference source serves for the clip it already holds, and only once, so two equal
        // clips still get a source each. Other clips get a new source with the reference's
        // settings.
        if (!refServes && EngineSourceRef->clip == clips[i]) {
            source = EngineSourceRef.Get();
            source->Object().MoveToLastSibling();
            refServes = true;
        } else {
            SceneObject& object = EngineSourceRef->Object().Parent()->AddChild("");
            object.SetLocalPosition(EngineSourceRef->Object().LocalPosition());
            source = &object.Add<AudioSource>();
            const AudioSource& model = *EngineSourceRef;
            source->volume = model.volume;
            source->spatialBlend = model.spatialBlend;
            source->fullVolumeDistance = model.fullVolumeDistance;
            source->loop = model.loop;
            source->clip = clips[i];
            source->Play();
        }
        source->Object().name = fmt::format("Engine source ({})", i);
        engineSources_.emplace_back(source);
    }
    // No clip matched the reference's own, so its object goes, or it would sound beside the bank.
    if (!refServes) EngineSourceRef->Object().Destroy();
    if (!car_->EngineIsOn()) {
        // Starting at zero lets the lowest loop wind up from rest when the engine is first
        // cranked.
        for (const auto& source : engineSources_) source->pitch = 0;
    }
    UpdateAction.Subscribe(this, &CarSFX::UpdateEngine);
}

void CarSFX::UpdateEngine() {
    std::erase(engineSources_, nullptr);
    if (engineSources_.empty()) return;
    const CarController& car = *car_;
    const float minRpm = car.MinRPM();
    if (!car.EngineIsOn()) {
        // Below idle the pitch follows the revs: with a minimum of 800 rpm, 400 rpm gives half of
        // MinEnginePitch. A minimum of zero gives a pitch of zero instead of a division by it.
        return UpdateStoppedEngine(MinEnginePitch * (minRpm > 0 ? Clamp01(car.EngineRPM() / minRpm) : 0));
    }
    // 0 at the minimum revs and 1 at the maximum: between 1000 and 7000 rpm, 4000 gives 0.5.
    const float revs = Clamp01(Share(car.EngineRPM(), minRpm, car.MaxRPM()));
    const float pitch = MinEnginePitch + (MaxEnginePitch - MinEnginePitch) * revs;
    if (engineSources_.size() == 1) {
        AudioSource& source = *engineSources_.front();
        source.pitch = pitch;
        source.volume = 1;
        PlayIfSilent(source);
        return;
    }
    for (size_t i = 0; i < engineSources_.size(); ++i) {
        AudioSource& source = *engineSources_[i];
        source.pitch = pitch;
        const float top = engineSourcesRanges_[i];
        float volume = 1;
        // A loop fades in over the 0.2 before its range and fades out over the 0.3 after it. With
        // three loops at revs of 0.5, the low one is at (0.3 + 0.3 - 0.5) / 0.3, about 0.33, the
        // middle one at 1 and the high one at (0.5 - 0.6 + 0.2) / 0.2 = 0.5.
        if (i > 0 && revs < engineSourcesRanges_[i - 1]) {
            volume = Clamp01((revs - engineSourcesRanges_[i - 1] + 0.2f) / 0.2f);
        } else if (revs > top) {
            volume = Clamp01((top + 0.3f - revs) / 0.3f);
        }
        source.volume = volume;
        if (Approximately(volume, 0)) {
            StopIfPlaying(source);
        } else {
            PlayIfSilent(source);
        }
    }
}

// Cranking or stopped: the lowest loop winds down or up by itself.
void CarSFX::UpdateStoppedEngine(float pitchGoal) {
    if (engineSources_.size() < 2) {
        engineSources_.front()->pitch = pitchGoal;
        return;
    }
    AudioSource& first = *engineSources_.front();
    // The pitch moves by at most 1 a second, so the sound glides even when the goal jumps.
    first.pitch = MoveTowards(first.pitch, pitchGoal, Time().Delta());
    for (size_t i = 1; i < engineSources_.size(); ++i) {
        engineSources_[i]->pitch = pitchGoal;
        // Only the lowest loop is heard below idle; UpdateEngine starts the others again once the
        // engine runs.
        StopIfPlaying(*engineSources_[i]);
    }
}

void CarSFX::UpdateTurbo() {
    const CarController& car = *car_;
    const float turbo = Clamp01(car.CurrentTurbo());
    TurboSource->volume = MaxTurboVolume * turbo;
    TurboSource->pitch = MinTurboPith + (MaxTurboPith - MinTurboPith) * turbo;
    PlayIfSilent(*TurboSource);

    // The blow-off needs built-up pressure and a released throttle or a gear change. Both can last
    // many frames, so the minimum time between sounds keeps it from repeating on each of them.
    const bool letOff = car.CurrentAcceleration() < 0.2f || car.InChangeGear();
    // Unscaled time keeps that gap the same in real seconds when the game's time is slowed.
    const double now = Time().UnscaledNow();
    if (car.CurrentTurbo() > 0.2f && letOff && now - lastBlowOffTime_ > MinTimeBetweenBlowOffSounds) {
        lastBlowOffTime_ = now;
        PlayOnce(TurboBlowOffClip, car.CurrentTurbo() * MaxBlowOffVolume);
    }
}

void CarSFX::UpdateBoost() {
    if (car_->InBoost()) {
        PlayIfSilent(*BoostSource);
    } else {
        StopIfPlaying(*BoostSource);
    }
}

void CarSFX::UpdateWind() {
    AudioSource& wind = *SpeedWindSource;
    // Wind is heard only for the player's vehicle; the check is made on each update, so the loop
    // stops when the player leaves the car.
    if (!car_->IsPlayerVehicle) return StopIfPlaying(wind);
    // With a start of 20 and a maximum of 60, a speed of 40 gives 0.5, while below 20 the share is
    // negative and the loop stops. Equal limits give 0 and so silence.
    const float t = Share(car_->CurrentSpeed(), WindSoundStartSpeed, WindSoundMaxSpeed);
    if (t > 0) {
        PlayIfSilent(wind);
    } else {
        StopIfPlaying(wind);
    }
    wind.volume = Clamp01(t);
    wind.pitch = WindSoundStartPitch + Clamp01(t) * (WindSoundMaxPitch - WindSoundStartPitch);
}

void CarSFX::OnStartEngine(float) {
    PlayOnce(StartEngineClip);
}

void CarSFX::OnStopEngine() {
    PlayOnce(StopEngineClip);
}

void CarSFX::OnBackFire() {
    // Without clips there is no index to draw.
    if (BackFireClips.empty()) return;
    const int chosen = Service<Random>().Range(0, static_cast<int>(BackFireClips.size()));
    PlayOnce(BackFireClips[chosen]);
}

}  // namespace Vantor
