/*
 * Turns a car's state into particles, on top of the wheel and collision effects of the base class.
 * Start caches the car and subscribes to its events; from then on Update emits exhaust and nitrous
 * particles frame by frame, while backfires, engine starts and health changes arrive as callbacks.
 * Start, Update and OnDestroy call their base version first, and Start depends on that to have
 * found the vehicle.
 */
#include "vehicle/effects/car_vfx.h"

#include "engine/core/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car/car_controller.h"

using namespace engine;

namespace Vantor {
namespace {

// Drops references to destroyed emitters from the caller's own list before using the rest.
void EmitOne(std::vector<Ref<ParticleEmitter>>& emitters) {
    std::erase(emitters, nullptr);
    for (const auto& emitter : emitters) emitter->Emit(1);
}

}  // namespace

void CarVFX::Start() {
    VehicleVFX::Start();
    // The base has disabled the component, and logged why, if there is no vehicle.
    if (!IsEnabled()) return;
    car_ = dynamic_cast<CarController*>(Vehicle());
    if (!car_) {
        LogError("[{}] VehicleVFX without VehicleController in parent", Object().name);
        // Update uses car_ unchecked, so it must not run without a car.
        return SetEnabled(false);
    }
    // The smoke stays hidden until the first health change, when UpdateEngineSmoke picks the
    // stage.
    for (const auto& smoke : {EngineHealth75Particles, EngineHealth50Particles, EngineHealth25Particles}) {
        if (smoke) smoke->SetActive(false);
    }
    if (car_->EngineDamageableObject) {
        car_->EngineDamageableObject->OnChangeHealthAction.Subscribe(this, [this](float) { UpdateEngineSmoke(); });
    }
    car_->BackFireAction.Subscribe(this, &CarVFX::OnBackFire);
    car_->OnStartEngineAction.Subscribe(this, &CarVFX::OnStartEngine);
}

void CarVFX::OnDestroy() {
    VehicleVFX::OnDestroy();
    if (!car_) return;
    if (car_->EngineDamageableObject) car_->EngineDamageableObject->OnChangeHealthAction.Unsubscribe(this);
    car_->BackFireAction.Unsubscribe(this);
    car_->OnStartEngineAction.Unsubscribe(this);
}

void CarVFX::Update(float deltaTime) {
    VehicleVFX::Update(deltaTime);
    if (car_->EngineLoad() >= 0.1f) EmitOne(ExhaustParticles);
    if (car_->InBoost() && car_->CurrentAcceleration() > 0) EmitOne(BoostParticles);
}

void CarVFX::OnBackFire() {
    EmitOne(BackFireParticles);
}

void CarVFX::OnStartEngine(float crankTime) {
    if (!ExhaustParticles.empty()) StartTask(PuffWhileCranking(crankTime));
}

// The engine catches half-way through the crank.
Task<> CarVFX::PuffWhileCranking(float crankTime) {
    co_await Seconds(crankTime * 0.5f);
    // A crank of 2 s waits for 1 s and then puffs for 1 s.
    const double end = Time().Now() + crankTime * 0.5f;
    while (Time().Now() < end) {
        EmitOne(ExhaustParticles);
        co_await NextFrame();
    }
}

void CarVFX::UpdateEngineSmoke() {
    const float health = car_->EngineHealth();
    // The second stage replaces the first, but the third adds to the second: health 0.6 shows the
    // 75 smoke, 0.4 the 50 smoke, and 0.2 the 50 and 25 smoke together.
    if (EngineHealth75Particles) EngineHealth75Particles->SetActive(health > 0.5f && health <= 0.75f);
    if (EngineHealth50Particles) EngineHealth50Particles->SetActive(health <= 0.5f);
    if (EngineHealth25Particles) EngineHealth25Particles->SetActive(health <= 0.25f);
}

}  // namespace Vantor
