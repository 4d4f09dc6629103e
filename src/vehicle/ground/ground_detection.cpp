/*
 * Looks up what a kind of ground does to wheels and particles, and builds a ready-made table of
 * such kinds. On waking, the singleton copies its Configs into a dictionary, which the static
 * getters then read through Instance. The getters for records return an empty record when there is
 * no instance, so callers need no null check. Ground entities are looked up once per scene object
 * and remembered.
 */
#include "vehicle/ground/ground_detection.h"

#include "engine/core/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "vehicle/ground/ground_entity.h"
#include "vehicle/settings.h"

using namespace engine;

namespace Vantor {
namespace {

bool SceneHasDetection() {
    if (!GroundDetection::Instance) LogError("Scene without GroundDetection");
    return static_cast<bool>(GroundDetection::Instance);
}

// Its particles are born where the wheels are: the emitter itself stays put.
ParticleEmitter& AddGroundParticles(SceneObject& parent, std::string name) {
    // VehicleVFX reads the start colour, size and lifetime back from the emitter and scales the
    // last two for each particle, so those values set by the callers are upper limits, apart from
    // its minimum size.
    auto& particles = parent.AddChild(std::move(name)).Add<ParticleEmitter>();
    particles.texture = "images/effects/smoke.png";
    particles.maxParticles = 700;
    particles.spin = 30;
    particles.fadeIn = 0.08f;
    particles.fadeOut = 0.75f;
    return particles;
}

// Billows from a tyre that spins on the road, the more the faster it turns.
ParticleEmitter& AddTyreSmoke(SceneObject& parent) {
    ParticleEmitter& smoke = AddGroundParticles(parent, "Tyre smoke");
    smoke.startColor = {0.9f, 0.9f, 0.92f, 0.45f};
    smoke.startSize = 2.2f;
    smoke.startLifetime = 3.5f;
    smoke.growth = 3;
    smoke.drag = 3;
    smoke.gravity = -0.9f;
    return smoke;
}

// Thrown up by wheels on loose ground; `amount` is heavier while they slip.
ParticleEmitter& AddDust(SceneObject& parent, std::string name, float amount) {
    ParticleEmitter& dust = AddGroundParticles(parent, std::move(name));
    // Amount 0.5 gives opacity 0.31, size 1.7 and 2 s of life; amount 1 gives 0.4, 2.2 and 2.5 s.
    dust.startColor = {0.78f, 0.64f, 0.46f, 0.22f + 0.18f * amount};
    dust.startSize = 1.2f + amount;
    dust.startLifetime = 1.5f + amount;
    dust.growth = 2.2f;
    dust.drag = 2;
    dust.gravity = 0.3f;
    return dust;
}

}  // namespace

void GroundDetection::AwakeSingleton() {
    for (const GroundConfig& config : Configs) {
        // The first record of a type wins and later ones are only logged. The dictionary holds
        // copies, so changing Configs afterwards has no effect on lookups.
        const bool isNew = configsDict_.emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second;
        if (!isNew) LogError("Has duplicate type configs");
    }
    // Must follow the loop, since it searches the dictionary. If the default type has no record,
    // the lookup falls back to the empty one that the field starts with.
    defaultGroundConfig_ = GetGroundConfig(DefaultGroundType);
}

SharedGroundConfig GroundDetection::GetGroundConfig(GroundType type) {
    if (!SceneHasDetection()) return std::make_shared<GroundConfig>();
    const auto found = Instance->configsDict_.find(type);
    return found != Instance->configsDict_.end() ? found->second : Instance->defaultGroundConfig_;
}

SharedGroundConfig GroundDetection::GetDefaultGroundConfig(World& world) {
    if (!Instance) {
        // The new object has to register itself as Instance when it wakes; the check below covers
        // the case where it did not.
        Instantiate(B::ResourcesSettings(world).DefaultGroundDetection, world.Scenes().ActiveRoot());
        LogInfo("GroundDetection has been created");
    }
    return SceneHasDetection() ? Instance->defaultGroundConfig_ : std::make_shared<GroundConfig>();
}

IGroundEntity* GroundDetection::GetGroundEntity(SceneObject& object) {
    if (!SceneHasDetection()) return nullptr;
    KnownGround& known = Instance->groundsDictionary_[&object];
    // The reference is null both for a fresh entry and for a destroyed object whose address is in
    // use again, and either way the entity is looked up anew. A missing entity is remembered too,
    // so one added to a known object later is not noticed.
    if (!known.object) known = {object, object.Get<IGroundEntity>()};
    return known.entity.Get();
}

SceneObject& BuildDefaultGroundDetection(SceneObject& parent) {
    // Kept inactive while it is being filled, as a template to instantiate from.
    SceneObject& object = parent.AddInactiveChild("GroundDetection");
    ParticleEmitter& tyreSmoke = AddTyreSmoke(object);
    ParticleEmitter& dust = AddDust(object, "Dust", 0.5f);
    ParticleEmitter& spray = AddDust(object, "Spray", 1);
    const auto paved = [&](std::string caption, GroundType type) {
        // The values follow the order of GroundConfig's fields: idle particles, slip particles,
        // temperature, speed, stiffness. Paved ground has no idle particles, so a wheel that grips
        // raises nothing.
        return GroundConfig{std::move(caption), type, {}, tyreSmoke, false, true, 1};
    };
    const auto loose = [&](std::string caption, GroundType type, float stiffness) {
        // The loose kinds share these two emitters and differ in stiffness, so particles from
        // different grounds count against the same cap.
        return GroundConfig{std::move(caption), type, dust, spray, false, true, stiffness};
    };
    auto& detection = object.Add<GroundDetection>();
    detection.DefaultGroundType = GroundType::Asphalt;
    detection.Configs = {
        paved("Asphalt", GroundType::Asphalt),  loose("Ground", GroundType::Ground, 0.8f),
        loose("Sand", GroundType::Sand, 0.55f), loose("Gravel", GroundType::Gravel, 0.7f),
        loose("Dirt", GroundType::Dirt, 0.65f), loose("Desert", GroundType::Desert, 0.7f),
    };
    return object;
}

}  // namespace Vantor
