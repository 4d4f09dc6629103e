/*
 * Turns the state of a vehicle's wheels, springs and contacts into sound. Start finds the vehicle
 * and subscribes a handler for each source that is active; after that, Update plays the queued
 * one-shots and raises UpdateAction, which sets the volumes of the tyre and scrape loops. Knocks
 * and hits come from physics steps and go through the PlayOnce queue, while scrapes start their
 * loops directly and glass plays at once on a source of its own. Loops are copies of a model
 * source, one for each ground type or scrape clip, made on first use and kept in maps.
 */
#include "vehicle/sounds/vehicle_sfx.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float SpeedOfFullSound = 30;        // m/s
constexpr double QuietAfterLoad = 0.5;        // s in which the cars settle on their springs
constexpr double MinTimeBetweenShards = 0.5;  // s of real time
constexpr float LoudestHit = 40;              // m/s

// Start treats a null, inactive or disabled source as absent and leaves its handler unsubscribed.
bool IsActive(const Ref<AudioSource>& source) {
    return source && source->Object().IsActiveInHierarchy() && source->IsEnabled();
}

// A silent source beside the model, playing its clip over and over.
AudioSource& CopySource(const AudioSource& model, std::string name) {
    // The model must have a parent: the copy becomes its sibling, so the same local position means
    // the same place. The clip is not copied; callers set it.
    SceneObject& object = model.Object().Parent()->AddChild(std::move(name));
    object.SetLocalPosition(model.Object().LocalPosition());
    auto& source = object.Add<AudioSource>();
    source.playOnEnable = model.playOnEnable;
    source.spatialBlend = model.spatialBlend;
    source.fullVolumeDistance = model.fullVolumeDistance;
    source.loop = true;
    source.volume = 0;
    return source;
}

}  // namespace

bool VehicleSFX::FindVehicle() {
    // The search runs again on each call until it succeeds, so the listener methods also work
    // before Start.
    if (!vehicle_) vehicle_ = Object().GetInParents<VehicleController>();
    return static_cast<bool>(vehicle_);
}

void VehicleSFX::Start() {
    if (!FindVehicle()) {
        LogError("[{}] VehicleSFX without VehicleController in parent", Object().name);
        return SetEnabled(false);
    }
    // The vehicle is known from here on, and the UpdateAction handlers rely on that without
    // checking.
    if (IsActive(OtherEffectsSource)) vehicle_->CollisionAction.Subscribe(this, &VehicleSFX::PlayCollisionSound);
    if (IsActive(WheelsEffectSourceRef)) {
        // The model itself stays silent; only its copies for each ground are heard.
        WheelsEffectSourceRef->volume = 0;
        WheelsEffectSourceRef->Stop();
        UpdateAction.Subscribe(this, &VehicleSFX::UpdateWheelsSound);
    }
    // A scrape needs both handlers: the contact one starts the loop and stamps its time, the frame
    // one fades it from that stamp.
    if (IsActive(FrictionEffectSourceRef)) {
        UpdateAction.Subscribe(this, &VehicleSFX::UpdateFrictionSounds);
        vehicle_->CollisionStayAction.Subscribe(this, &VehicleSFX::PlayFrictionSound);
    }
}

void VehicleSFX::Update(float) {
    PlayDueShots();
    UpdateAction.Raise();
}

void VehicleSFX::PlayOnce(const AudioClip& clip, float volume) {
    // A missing clip, a missing source or a ninth shot in one frame is dropped without notice.
    if (clip && OtherEffectsSource && dueShotCount_ < dueShots_.size()) dueShots_[dueShotCount_++] = {clip, volume};
}

void VehicleSFX::PlayDueShots() {
    // The count is taken and cleared first, so the queue is empty again whether or not there is a
    // source to play on.
    const size_t due = std::exchange(dueShotCount_, 0);
    for (size_t i = 0; i < due; ++i) {
        if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(dueShots_[i].clip, dueShots_[i].volume);
        dueShots_[i].clip = {};
    }
}

void VehicleSFX::OnDestroy() {
    for (auto& [type, sound] : wheelSounds_) {
        if (sound.Source) sound.Source->Stop();
    }
    for (auto& [clip, friction] : frictionSounds_) {
        if (friction.Source) friction.Source->Stop();
    }
    if (vehicle_) {
        // The vehicle's events would otherwise keep calling a destroyed component. UpdateAction is
        // a member and goes with it.
        vehicle_->CollisionAction.Unsubscribe(this);
        vehicle_->CollisionStayAction.Unsubscribe(this);
    }
}

void VehicleSFX::AddStudioListiner() {
    if (!FindVehicle()) return;
    if (vehicle_->Object().Get<AudioListener>()) return;
    vehicle_->Object().Add<AudioListener>().SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() {
    if (!FindVehicle()) return;
    if (auto* listener = vehicle_->Object().Get<AudioListener>()) listener->Destroy();
}

GroundSound& VehicleSFX::WheelSoundOf(GroundType type) {
    if (const auto found = wheelSounds_.find(type); found != wheelSounds_.end()) return found->second;
    const auto record = std::ranges::find(GroundSounds, type, &GroundSound::GroundType);
    // A ground without a record still gets an entry, with no clips. It stays silent, and the list
    // is not searched for it again.
    GroundSound sound = record != GroundSounds.end() ? *record : GroundSound{.GroundType = type};
    sound.Source = CopySource(*WheelsEffectSourceRef, fmt::format("Ground source ({})", static_cast<int>(type)));
    return wheelSounds_[type] = sound;
}

void VehicleSFX::UpdateWheelsSound() {
    // The first pass gathers the wheels by ground, and the loudest slip on each ground counts. The
    // second covers every ground touched so far, so that one the wheels have left fades out.
    for (const auto& wheel : vehicle_->Wheels) {
        if (!wheel || wheel->IsDead()) continue;
        GroundSound& sound = WheelSoundOf(wheel->CurrentGroundConfig().GroundType);
        ++sound.WheelsCount;
        sound.Slip = std::max(sound.Slip, wheel->SlipNormalized());
    }
    const float speed = Clamp01(vehicle_->CurrentSpeed() / SpeedOfFullSound);
    const float deltaTime = Time().Delta();
    for (auto& [type, sound] : wheelSounds_) {
        AudioSource& source = *sound.Source;
        const bool skids = sound.Slip >= 0.9f;
        const AudioClip& clip = skids ? sound.SlipGroundClip : sound.IdleGroundClip;
        // A skid at slip 0.9 aims at volume 0.4 and reaches full volume at 1.5. Rolling follows
        // speed instead: 15 m/s gives 0.5.
        float target = skids ? Clamp01(sound.Slip - 0.5f) : speed;
        if (clip && clip != source.clip) {
            source.clip = clip;
            // Only a source already playing restarts with the new clip; a stopped one is started
            // below once it has some volume.
            if (source.IsPlaying()) source.Play();
        }
        if (speed == 0 || sound.WheelsCount == 0 || !clip) target = 0;
        // A frame of 0.02 s covers a fifth of the gap. The clamp keeps a frame longer than 0.1 s
        // from overshooting the target.
        source.volume = Lerp(source.volume, target, Clamp01(10 * deltaTime));
        source.pitch = 0.7f + 0.5f * Clamp01(source.volume);
        // Slip and count belong to one frame and are gathered afresh in the next.
        sound.Slip = 0;
        sound.WheelsCount = 0;
        if (source.volume == 0) {
            source.Stop();
        } else if (!source.IsPlaying()) {
            source.Play();
        }
    }
}

void VehicleSFX::FixedUpdate(float) {
    if (!vehicle_ || GetWorld().Scenes().TimeSinceLoad() < QuietAfterLoad) return;
    if (!LowSuspensionClip && !MediumSuspensionClip && !HighSuspensionClip) return;
    PlaySuspensionSound();
}

void VehicleSFX::PlaySuspensionSound() {
    const Wheel* hardest = nullptr;
    for (const auto& wheel : vehicle_->Wheels) {
        if (wheel && !wheel->IsDead() && (!hardest || wheel->SuspensionPosDiff() > hardest->SuspensionPosDiff())) {
            hardest = wheel.Get();
        }
    }
    if (!hardest || !OtherEffectsSource) return;
    // A position difference of 0.1 on a spring of 0.3 m gives 0.3: over the default low threshold
    // of 0.2, under the medium 0.4, and played at 0.3 + 0.4 = 0.7.
    const float force = hardest->SuspensionPosDiff() * hardest->PhysicsWheel().suspension.distance * 10;
    // Strongest first, so the highest threshold reached wins; if its clip is missing, the next one
    // down is tried.
    const std::pair<float, const AudioClip*> knocks[] = {{HighSuspensionForce, &HighSuspensionClip},
                                                         {MediumSuspensionForce, &MediumSuspensionClip},
                                                         {LowSuspensionForce, &LowSuspensionClip}};
    for (const auto& [threshold, clip] : knocks) {
        if (force < threshold || !*clip) continue;
        const double now = GetWorld().Scenes().TimeSinceLoad();
        const auto last = lastPlaySoundTime_.find(*clip);
        // Returning here, not going on, keeps a hard knock that comes too soon from being replaced
        // by a softer clip.
        if (last != lastPlaySoundTime_.end() && now - last->second < MinTimeBetweenSuspensionSounds) return;
        lastPlaySoundTime_[*clip] = now;
        PlayOnce(*clip, Clamp01(force + 0.4f));
        return;
    }
}

void VehicleSFX::PlayCollisionSound(VehicleController& vehicle, const Collision& collision) {
    if (!OtherEffectsSource || !vehicle.VehicleIsVisible()) return;
    const double now = Time().Now();
    if (now - lastCollisionTime_ < MinTimeBetweenCollisions) return;
    // The interval is shared by all hits and starts before a clip is chosen, so a second contact
    // within it is dropped even if it is harder.
    lastCollisionTime_ = now;

    const float magnitude = RelativeSpeed(collision, vehicle.RB());
    AudioClip clip = DefaultCollisionClip;
    float divider = DefaultMagnitudeDivider;
    if (const auto* event = FindCollisionResponse(CollisionEvents, collision.other.Object().layer, magnitude)) {
        clip = event->Value;
        // An event without an upper limit keeps the default divider, since dividing by infinity
        // would silence the hit.
        if (std::isfinite(event->MaxMagnitudeCollision)) divider = event->MaxMagnitudeCollision;
    }
    // A divider of nothing gives a hit at full volume.
    const float heard = std::clamp(magnitude, 0.0f, LoudestHit);
    // With a divider of 20, a 10 m/s hit plays at 0.5. The cap on the speed matters only for
    // dividers above 40: with 80, no hit gets past 0.5.
    PlayOnce(clip, divider > 0 ? Clamp01(heard / divider) : 1);
}

void VehicleSFX::PlayFrictionSound(VehicleController& vehicle, const Collision& collision) {
    if (!FrictionEffectSourceRef || !IsScrape(collision, vehicle.RB(), vehicle.CurrentSpeed())) return;
    const float magnitude = RelativeSpeed(collision, vehicle.RB());
    const auto* event = FindCollisionResponse(FrictionEvents, collision.other.Object().layer, magnitude);
    currentFrictionClip_ = event ? event->Value : DefaultFrictionClip;
    if (!currentFrictionClip_) return;
    // The lookup adds the entry, so the size used in the name below already counts it and the
    // first copy is number 1.
    FrictionSoundData& friction = frictionSounds_[currentFrictionClip_];
    if (!friction.Source) {
        friction.Source =
            CopySource(*FrictionEffectSourceRef, fmt::format("Scrape source ({})", frictionSounds_.size()));
        friction.Source->clip = currentFrictionClip_;
    }
    if (!friction.Source->IsPlaying()) friction.Source->Play();
    // Each further contact renews the stamp, which holds off the fade while the scrape lasts.
    friction.LastFrictionTime = Time().Now();
}

void VehicleSFX::UpdateFrictionSounds() {
    const float speed = Clamp01(vehicle_->CurrentSpeed() / SpeedOfFullSound);
    for (auto& [clip, friction] : frictionSounds_) {
        AudioSource* source = friction.Source.Get();
        if (!source || !source->IsPlaying()) continue;
        const auto elapsed = static_cast<float>(Time().Now() - friction.LastFrictionTime);
        // At 15 m/s, 0.25 s after the last contact with a fade of 0.5 s, the volume is 0.5 * 0.5 =
        // 0.25. A fade time of zero skips the division and stops the loop.
        if (elapsed <= PlayFrictionTime && PlayFrictionTime > 0) {
            source->pitch = 0.4f + 0.8f * speed;
            source->volume = speed * (1 - elapsed / PlayFrictionTime);
        } else {
            source->pitch = 0;
            source->volume = 0;
            source->Stop();
        }
    }
}

AudioSource& VehicleSFX::ShardsSource() {
    if (!shardsSource_) {
        // Glass has its own object because PlayGlassShards moves it to the place of the break,
        // which must not shift the other effects.
        SceneObject& object = Object().AddChild("Shards source");
        auto& source = object.Add<AudioSource>();
        if (OtherEffectsSource) {
            source.spatialBlend = OtherEffectsSource->spatialBlend;
            source.fullVolumeDistance = OtherEffectsSource->fullVolumeDistance;
        }
        shardsSource_ = source;
    }
    return *shardsSource_;
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, Vec3 position) {
    const AudioClip* clip = nullptr;
    double* last = nullptr;
    switch (type) {
        case GlassShardsType::None: return;
        case GlassShardsType::Easy: clip = &EasyShardsClip, last = &easyLastPlayTime_; break;
        case GlassShardsType::Medium: clip = &MediumShardsClip, last = &mediumLastPlayTime_; break;
        case GlassShardsType::Hard: clip = &HardShardsClip, last = &hardLastPlayTime_; break;
    }
    // Each kind keeps its own stamp, so easy and hard glass can sound together. Unscaled time
    // keeps the interval the same when game time is slowed.
    const double now = Time().UnscaledNow();
    if (now - *last < MinTimeBetweenShards) return;
    *last = now;
    AudioSource& source = ShardsSource();
    source.Object().SetPosition(position);
    source.PlayOneShot(*clip);
}

}  // namespace Vantor
