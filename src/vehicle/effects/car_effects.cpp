/*
 * Builds a car's visual effects in code: emitters and a trail model are created as child objects,
 * given their look, and handed by reference to one CarVFX component. The helpers here settle how
 * the particles look, while CarVFX decides at run time when they appear. The car's model steers
 * what gets built, through nodes named Exhaust_0, Exhaust_1 and so on, and Engine. A model without
 * those nodes still gets its tyre mark and sparks.
 */
#include "vehicle/effects/car_effects.h"

#include <fmt/core.h>

#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "vehicle/effects/car_vfx.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr char Smoke[] = "images/effects/smoke.png";
constexpr char Flame[] = "images/effects/flame.png";
constexpr char Glow[] = "images/effects/glow.png";
constexpr char Spark[] = "images/effects/spark.png";

// The pipes point backward.
SceneObject& AddOutlet(SceneObject& pipe, std::string name) {
    SceneObject& outlet = pipe.AddChild(std::move(name));
    // The outlet is an object of its own so that it can be turned without turning the pipe.
    outlet.SetLocalRotation(LookRotation(-ForwardAxis));
    return outlet;
}

// CarVFX asks for one particle per pipe and frame while the engine is under load. At 60 frames a
// second and 0.9 s of life about 54 are alive, within the cap of 80.
ParticleEmitter& AddExhaustSmoke(SceneObject& pipe) {
    auto& smoke = AddOutlet(pipe, "Exhaust smoke").Add<ParticleEmitter>();
    smoke.texture = Smoke;
    smoke.maxParticles = 80;
    smoke.startColor = {0.7f, 0.7f, 0.72f, 0.22f};
    smoke.startSize = 0.18f;
    smoke.startLifetime = 0.9f;
    smoke.startSpeed = 2;
    smoke.variation = 0.4f;
    smoke.spread = 12;
    smoke.growth = 6;
    smoke.drag = 2.5f;
    // Negative gravity lets the smoke rise; the sparks use a positive 9.8 to fall.
    smoke.gravity = -0.4f;
    smoke.fadeIn = 0.1f;
    smoke.fadeOut = 0.8f;
    smoke.spin = 60;
    return smoke;
}

// Blue at the nozzle, riding with the car.
ParticleEmitter& AddNitrousFlame(SceneObject& pipe) {
    auto& flame = AddOutlet(pipe, "Nitrous flame").Add<ParticleEmitter>();
    flame.texture = Flame;
    flame.blend = SpriteEffect::Blend::Additive;
    // Without this a fast car would leave its flame behind. At speed 9 for 0.12 s a particle gets
    // about 1.1 m from the nozzle.
    flame.followsEmitter = true;
    flame.maxParticles = 40;
    flame.palette = {{0.2f, 0.4f, 1, 1}, {0.45f, 0.3f, 1, 0.95f}, {0.55f, 0.75f, 1, 1}};
    flame.startSize = 0.3f;
    flame.startLifetime = 0.12f;
    flame.startSpeed = 9;
    flame.variation = 0.35f;
    flame.spread = 3;
    flame.growth = 0.35f;
    flame.stretch = 0.06f;
    flame.fadeOut = 0.6f;
    return flame;
}

ParticleEmitter& AddBackfireFlash(SceneObject& pipe) {
    auto& flash = AddOutlet(pipe, "Backfire flash").Add<ParticleEmitter>();
    flash.texture = Glow;
    flash.blend = SpriteEffect::Blend::Additive;
    flash.followsEmitter = true;
    flash.maxParticles = 6;
    flash.palette = {{1, 0.62f, 0.2f, 1}, {1, 0.45f, 0.12f, 1}};
    flash.startSize = 0.7f;
    flash.startLifetime = 0.09f;
    flash.startSpeed = 3;
    flash.growth = 1.6f;
    flash.fadeOut = 0.7f;
    return flash;
}

// Smoke out of a hurt engine, thicker and darker the worse it is.
SceneObject& AddEngineSmoke(SceneObject& engine, std::string name, float amount, float darkness) {
    // Starts inactive because, with looping and playOnEnable set, the object's active state is the
    // switch: CarVFX turns the smoke on and off with SetActive alone.
    SceneObject& object = engine.AddInactiveChild(std::move(name));
    // Aims the emitter straight up. The second vector settles the roll, which the usual up axis
    // cannot do when it is also the direction of view.
    object.SetLocalRotation(LookRotation(UpAxis, -ForwardAxis));
    auto& smoke = object.Add<ParticleEmitter>();
    smoke.texture = Smoke;
    smoke.maxParticles = 120;
    // Darkness 0, 0.5 and 1 give shades of 0.75, 0.45 and 0.15, with opacities of 0.25, 0.4 and
    // 0.55.
    const float shade = 0.75f - 0.6f * darkness;
    smoke.startColor = {shade, shade, shade, 0.25f + 0.3f * darkness};
    smoke.startSize = 0.35f;
    smoke.startLifetime = 2.2f;
    smoke.startSpeed = 1.2f;
    smoke.variation = 0.4f;
    smoke.spread = 20;
    smoke.birthBox = {0.6f, 0.1f, 0.4f};
    smoke.growth = 4;
    smoke.drag = 0.8f;
    smoke.gravity = -0.3f;
    smoke.fadeIn = 0.1f;
    smoke.fadeOut = 0.7f;
    smoke.spin = 40;
    // Amounts 0, 0.5 and 1 give 6, 15 and 24 particles a second. At 24 and 2.2 s of life about 53
    // are alive, well under the cap.
    smoke.rate = 6 + 18 * amount;
    smoke.looping = true;
    smoke.playOnEnable = true;
    return object;
}

// This one is a model: VehicleVFX deactivates it at Start and copies its settings into the trails
// it draws.
TrailRenderer& AddTyreMark(SceneObject& holder) {
    auto& mark = holder.AddChild("Tyre mark").Add<TrailRenderer>();
    mark.texture = "images/effects/tyre_mark.png";
    mark.color = {0.06f, 0.06f, 0.06f, 0.75f};
    mark.width = 0.22f;
    mark.lifetime = 8;
    return mark;
}

ParticleEmitter& AddSparks(SceneObject& holder) {
    auto& sparks = holder.AddChild("Sparks").Add<ParticleEmitter>();
    sparks.texture = Spark;
    sparks.blend = SpriteEffect::Blend::Additive;
    sparks.maxParticles = 60;
    sparks.palette = {{1, 0.85f, 0.45f, 1}, {1, 0.6f, 0.2f, 1}};
    // The emitter is played once per contact point, and the cap of 60 has room for four whole
    // bursts of 14.
    sparks.burst = 14;
    sparks.startSize = 0.05f;
    sparks.startLifetime = 0.45f;
    sparks.startSpeed = 7;
    sparks.variation = 0.6f;
    sparks.spread = 80;
    sparks.gravity = 9.8f;
    sparks.stretch = 0.03f;
    sparks.fadeOut = 0.5f;
    return sparks;
}

}  // namespace

void AddCarEffects(SceneObject& car) {
    SceneObject& holder = car.AddChild("Effects");
    auto& effects = holder.Add<CarVFX>();
    effects.TrailRef = AddTyreMark(holder);
    effects.DefaultCollisionParticles = AddSparks(holder);
    // Stops at the first missing number, so the pipes must count up from 0 without gaps: with
    // Exhaust_0 and Exhaust_2, only the first is fitted.
    for (int i = 0;; ++i) {
        SceneObject* pipe = car.Find(fmt::format("Exhaust_{}", i));
        if (!pipe) break;
        effects.ExhaustParticles.emplace_back(AddExhaustSmoke(*pipe));
        effects.BoostParticles.emplace_back(AddNitrousFlame(*pipe));
        effects.BackFireParticles.emplace_back(AddBackfireFlash(*pipe));
    }
    if (SceneObject* engine = car.Find("Engine")) {
        effects.EngineHealth75Particles = AddEngineSmoke(*engine, "Engine smoke 75", 0, 0);
        effects.EngineHealth50Particles = AddEngineSmoke(*engine, "Engine smoke 50", 0.5f, 0.5f);
        effects.EngineHealth25Particles = AddEngineSmoke(*engine, "Engine smoke 25", 1, 1);
    }
}

}  // namespace Vantor
