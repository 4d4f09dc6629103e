#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "vehicle/collision_events.h"
#include "vehicle/ground/ground_config.h"

namespace engine {
class AudioSource;
struct Collision;
}  // namespace engine

namespace Vantor {

class VehicleController;

enum class GlassShardsType { None, Easy, Medium, Hard };

// The loop of one kind of ground, shared by the wheels on it.
struct GroundSound {
    Vantor::GroundType GroundType = GroundType::Default;
    engine::AudioClip IdleGroundClip;
    engine::AudioClip SlipGroundClip;
    engine::Ref<engine::AudioSource> Source;
    float Slip = 0;  // the largest normalised slip of this frame's wheels
    int WheelsCount = 0;
};

using ColissionEvent = CollisionResponse<engine::AudioClip>;

struct FrictionSoundData {
    engine::Ref<engine::AudioSource> Source;
    double LastFrictionTime = 0;  // s
};

// What every vehicle sounds like: tyres on the ground, suspension knocks, hits, scrapes and breaking glass. It sits
// on a child of the vehicle.
class VehicleSFX : public engine::Component {
public:
    float LowSuspensionForce = 0.2f;
    engine::AudioClip LowSuspensionClip;
    float MediumSuspensionForce = 0.4f;
    engine::AudioClip MediumSuspensionClip;
    float HighSuspensionForce = 0.6f;
    engine::AudioClip HighSuspensionClip;
    float MinTimeBetweenSuspensionSounds = 0.2f;  // s, for each clip

    engine::Ref<engine::AudioSource> WheelsEffectSourceRef;  // the model of the ground sources
    std::vector<GroundSound> GroundSounds;

    float MinTimeBetweenCollisions = 0.1f;  // s
    float DefaultMagnitudeDivider = 20;     // m/s of a hit at full volume
    engine::AudioClip DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;

    engine::Ref<engine::AudioSource> FrictionEffectSourceRef;  // the model of the scrape sources
    float PlayFrictionTime = 0.5f;                             // s in which a scrape fades out
    engine::AudioClip DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;

    engine::AudioClip EasyShardsClip;
    engine::AudioClip MediumShardsClip;
    engine::AudioClip HardShardsClip;

    engine::Ref<engine::AudioSource> OtherEffectsSource;  // the one-shots

    // Raised by the frame update.
    engine::Event<> UpdateAction;

    // Found among the parents at the first frame.
    VehicleController* Vehicle() const { return vehicle_.Get(); }
    const std::map<GroundType, GroundSound>& WheelSounds() const { return wheelSounds_; }
    const std::map<engine::AudioClip, FrictionSoundData>& FrictionSounds() const { return frictionSounds_; }

    // The player hears the race from the vehicle.
    void AddStudioListiner();
    void RemoveStudioListiner();
    // At most once in half a second of real time for each kind.
    void PlayGlassShards(GlassShardsType type, engine::Vec3 position);

    void Start() override;
    void Update(float deltaTime) override;
    void FixedUpdate(float step) override;
    void OnDestroy() override;

protected:
    // False, with an error line, without a vehicle above.
    bool FindVehicle();
    // On OtherEffectsSource with the next frame, so that a physics step starts no sound of its own.
    void PlayOnce(const engine::AudioClip& clip, float volume = 1);

private:
    struct DueShot {
        engine::AudioClip clip;
        float volume = 1;
    };

    void PlayDueShots();
    void UpdateWheelsSound();
    GroundSound& WheelSoundOf(GroundType type);
    void PlaySuspensionSound();
    void PlayCollisionSound(VehicleController& vehicle, const engine::Collision& collision);
    void PlayFrictionSound(VehicleController& vehicle, const engine::Collision& collision);
    void UpdateFrictionSounds();
    engine::AudioSource& ShardsSource();

    engine::Ref<VehicleController> vehicle_;
    std::map<GroundType, GroundSound> wheelSounds_;
    std::map<engine::AudioClip, FrictionSoundData> frictionSounds_;
    engine::AudioClip currentFrictionClip_;
    double lastCollisionTime_ = -1e9;
    std::map<engine::AudioClip, double> lastPlaySoundTime_;
    double easyLastPlayTime_ = -1e9;
    double mediumLastPlayTime_ = -1e9;
    double hardLastPlayTime_ = -1e9;
    engine::Ref<engine::AudioSource> shardsSource_;
    std::array<DueShot, 8> dueShots_;  // more in one frame would not be heard apart
    size_t dueShotCount_ = 0;
};

}  // namespace Vantor
