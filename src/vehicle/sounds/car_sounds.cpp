/*
 * Builds the sound rig of a car in one call. AddCarSounds hangs a child object under the car, puts
 * a CarSFX on it, and lets the helpers fill in its clips and hang looping sources under the same
 * holder. The wheel, scrape and engine sources are models that the component works from, while the
 * effects source carries its one-shots. The references have to be set before the component's Start
 * runs, since Start subscribes handlers only for the sources it finds then.
 */
#include "vehicle/sounds/car_sounds.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "vehicle/car_data.h"
#include "vehicle/sounds/car_sfx.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float EarShot = 6;  // m within which a car's sounds are at full volume

// The source comes back without a clip and at its default volume, so the caller sets whatever else
// it needs.
AudioSource& AddSource(SceneObject& parent, std::string name, Vec3 position, float spatialBlend = 1) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(position);
    auto& source = object.Add<AudioSource>();
    source.loop = true;
    source.spatialBlend = spatialBlend;
    source.fullVolumeDistance = EarShot;
    return source;
}

void AddGroundSounds(CarSFX& sounds, Audio& audio) {
    // These two records carry only clips. Source, Slip and WheelsCount keep their defaults,
    // because VehicleSFX copies a record and gives the copy its own source when a wheel first
    // touches that ground.
    const GroundSound asphalt{.IdleGroundClip = audio.Sound("sounds/roll_asphalt.ogg"),
                              .SlipGroundClip = audio.Sound("sounds/skid_asphalt.ogg")};
    const GroundSound loose{.IdleGroundClip = audio.Sound("sounds/roll_sand.ogg"),
                            .SlipGroundClip = audio.Sound("sounds/skid_sand.ogg")};
    // emplace_back returns the new element, so the type is written to the copy in the list and the
    // shared record stays as it is. A ground type listed in neither loop has no clips and makes no
    // rolling sound.
    for (const GroundType type : {GroundType::Default, GroundType::Asphalt}) {
        sounds.GroundSounds.emplace_back(asphalt).GroundType = type;
    }
    for (const GroundType type :
         {GroundType::Ground, GroundType::Sand, GroundType::Gravel, GroundType::Dirt, GroundType::Desert}) {
        sounds.GroundSounds.emplace_back(loose).GroundType = type;
    }
}

void AddHitSounds(CarSFX& sounds, Audio& audio) {
    constexpr float LightHit = 8;  // m/s
    sounds.DefaultCollisionClip = audio.Sound("sounds/hit_heavy.ogg");
    // The limit also serves as the volume divider in PlayCollisionSound: a 4 m/s hit answered by
    // this event plays at 4 / 8 = 0.5.
    sounds.CollisionEvents = {{.Value = audio.Sound("sounds/hit_light.ogg"), .MaxMagnitudeCollision = LightHit}};
    sounds.DefaultFrictionClip = audio.Sound("sounds/scrape.ogg");
    sounds.LowSuspensionClip = audio.Sound("sounds/knock_low.ogg");
    sounds.MediumSuspensionClip = audio.Sound("sounds/knock_medium.ogg");
    sounds.HighSuspensionClip = audio.Sound("sounds/knock_high.ogg");
    sounds.EasyShardsClip = audio.Sound("sounds/glass_easy.ogg");
    sounds.MediumShardsClip = audio.Sound("sounds/glass_medium.ogg");
    sounds.HardShardsClip = audio.Sound("sounds/glass_hard.ogg");
}

// The loops turn at one speed, so the pitch that gives the car's revs is their ratio to it.
void AddEngine(CarSFX& sounds, SceneObject& holder, Vec3 engine, const CarData& data, Audio& audio) {
    const std::string& family = data.sound.engine;
    // Both pitch limits are divided by this, so it must not be zero. With loops recorded at 3000
    // rpm, an engine of 900 to 7500 rpm gets pitches from 0.3 to 2.5.
    const float recorded = EngineSoundRpm(family);
    sounds.LowEngineClip = audio.Sound(fmt::format("sounds/engine_{}_low.ogg", family));
    sounds.MediumEngineClip = audio.Sound(fmt::format("sounds/engine_{}_medium.ogg", family));
    sounds.HighEngineClip = audio.Sound(fmt::format("sounds/engine_{}_high.ogg", family));
    sounds.MinEnginePitch = data.engine.MinRPM / recorded;
    sounds.MaxEnginePitch = data.engine.MaxRPM / recorded;
    AudioSource& source = AddSource(holder, "Engine source", engine);
    source.clip = sounds.LowEngineClip;
    sounds.EngineSourceRef = source;
    sounds.StartEngineClip = audio.Sound("sounds/engine_start.ogg");
    sounds.StopEngineClip = audio.Sound("sounds/engine_stop.ogg");
    sounds.BackFireClips = {audio.Sound("sounds/backfire_1.ogg"), audio.Sound("sounds/backfire_2.ogg"),
                            audio.Sound("sounds/backfire_3.ogg")};
}

void AddBoostSounds(CarSFX& sounds, SceneObject& holder, Vec3 engine, Vec3 tail, Audio& audio) {
    AudioSource& turbo = AddSource(holder, "Turbo source", engine);
    turbo.clip = audio.Sound("sounds/turbo.ogg");
    // The turbo is silent until something raises its volume; the nitrous below keeps the default
    // volume.
    turbo.volume = 0;
    sounds.TurboSource = turbo;
    sounds.TurboBlowOffClip = audio.Sound("sounds/blow_off.ogg");
    AudioSource& nitrous = AddSource(holder, "Nitrous source", tail);
    nitrous.clip = audio.Sound("sounds/nitrous.ogg");
    sounds.BoostSource = nitrous;
}

}  // namespace

void AddCarSounds(SceneObject& car, const CarData& data) {
    Audio& audio = car.GetWorld().Service<Audio>();
    SceneObject& holder = car.AddChild("Sounds");
    auto& sounds = holder.Add<CarSFX>();
    const SceneObject* engineNode = car.Find("Engine");
    // A model without the named nodes still gets usable places: the engine ahead of the car's
    // origin and the exhaust behind it.
    const Vec3 engine = engineNode ? engineNode->LocalPosition() : Vec3(0, 0.6f, 1.2f);
    const SceneObject* exhaust = car.Find("Exhaust_0");
    const Vec3 tail = exhaust ? exhaust->LocalPosition() : Vec3(0, 0.3f, -2);

    AddEngine(sounds, holder, engine, data, audio);
    AddBoostSounds(sounds, holder, engine, tail, audio);
    // The wind is the one source with a spatial blend of 0; the others take the default of 1.
    sounds.SpeedWindSource = AddSource(holder, "Wind source", Vec3(0, 1, 0), 0);
    sounds.SpeedWindSource->clip = audio.Sound("sounds/wind.ogg");
    // The wheel and scrape sources get no clip, because VehicleSFX copies them and sets the clip
    // on each copy.
    sounds.WheelsEffectSourceRef = AddSource(holder, "Wheels source", Vec3(0, 0.3f, 0));
    sounds.FrictionEffectSourceRef = AddSource(holder, "Scrape source", Vec3(0, 0.4f, 0));
    sounds.OtherEffectsSource = AddSource(holder, "Effects source", Vec3(0, 0.5f, 0));
    AddGroundSounds(sounds, audio);
    AddHitSounds(sounds, audio);
}

}  // namespace Vantor
