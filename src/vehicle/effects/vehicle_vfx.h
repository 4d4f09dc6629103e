#pragma once

#include <map>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "vehicle/collision_events.h"

namespace engine {
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

namespace Vantor {

class VehicleController;
class Wheel;

using CollissionParticles = CollisionResponse<engine::Ref<engine::ParticleEmitter>>;

// What every vehicle leaves behind: dust and smoke from its wheels by the ground under them, tyre marks while they
// slip, and sparks where it hits. It sits on a child of the vehicle.
class VehicleVFX : public engine::Component {
public:
    static constexpr float OffsetHitHeightForTrail = 0.05f;  // m over the contact patch

    float MinTimeBetweenCollisions = 0.1f;  // s
    engine::Ref<engine::ParticleEmitter> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    engine::Ref<engine::TrailRenderer> TrailRef;  // the model of a tyre mark

    VehicleController* Vehicle() const { return vehicle_.Get(); }
    // The trail that each slipping wheel is drawing.
    const std::map<const Wheel*, engine::Ref<engine::TrailRenderer>>& ActiveTrails() const { return activeTrails_; }
    // Faded trails, ready to be drawn again.
    const std::vector<engine::Ref<engine::TrailRenderer>>& FreeTrails() const { return freeTrails_; }
    // Where released marks and bursts stay, under the scene's "Effects Holder".
    engine::SceneObject* ParentForEffects() const { return parentForEffects_.Get(); }

    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

protected:
    // False, with an error line, without a vehicle above.
    bool FindVehicle();

private:
    void EmitGroundParticles(const Wheel& wheel, bool slipping, float random);
    void KeepTrail(const Wheel& wheel);
    void ReleaseTrail(const Wheel& wheel);
    void ReleaseAllTrails();
    engine::TrailRenderer& TakeTrail();
    engine::Task<> ReturnToPool(engine::Ref<engine::TrailRenderer> trail);
    void OnCollision(VehicleController& vehicle, const engine::Collision& collision);
    void OnCollisionStay(VehicleController& vehicle, const engine::Collision& collision);

    engine::Ref<VehicleController> vehicle_;
    std::map<const Wheel*, engine::Ref<engine::TrailRenderer>> activeTrails_;
    std::vector<engine::Ref<engine::TrailRenderer>> freeTrails_;
    engine::Ref<engine::SceneObject> parentForEffects_;
    double lastCollisionTime_ = -1e9;
};

}  // namespace Vantor
