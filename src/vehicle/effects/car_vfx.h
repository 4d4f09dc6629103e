#pragma once

#include <vector>

#include "vehicle/effects/vehicle_vfx.h"

namespace Vantor {

class CarController;

// A car's own effects on top of every vehicle's: exhaust under load and while the engine cranks, nitrous flames,
// backfire flashes, and smoke that thickens as the engine part loses health.
class CarVFX : public VehicleVFX {
public:
    std::vector<engine::Ref<engine::ParticleEmitter>> ExhaustParticles;
    std::vector<engine::Ref<engine::ParticleEmitter>> BackFireParticles;
    std::vector<engine::Ref<engine::ParticleEmitter>> BoostParticles;
    // Shown below three quarters, a half and a quarter of the engine's health.
    engine::Ref<engine::SceneObject> EngineHealth75Particles;
    engine::Ref<engine::SceneObject> EngineHealth50Particles;
    engine::Ref<engine::SceneObject> EngineHealth25Particles;

    CarController* Car() const { return car_.Get(); }

    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void UpdateEngineSmoke();
    void OnBackFire();
    void OnStartEngine(float crankTime);
    engine::Task<> PuffWhileCranking(float crankTime);

    engine::Ref<CarController> car_;
};

}  // namespace Vantor
