#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
class RigidBody;
class SceneObject;
struct Collision;
}  // namespace engine

namespace Vantor {

class DamageableObject;
class DetachableObject;
class MoveableDO;
class VehicleController;

// A body mesh that dents. Its renderer gets a mesh of its own at the first dent.
struct DamageMeshData {
    engine::Ref<engine::SceneObject> Transform;
    engine::Ref<engine::MeshCollider> MeshCollider;  // optional: follows the dents
    bool Damaged = false;                            // changed since the last write-back
    std::vector<engine::Vec3> InitialVerts;
    std::vector<engine::Vec3> Verts;  // empty until the first dent
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::Mesh* Mesh = nullptr;  // the renderer's own, once dented
};

// One contact of a hit, in the world.
struct DamageData {
    engine::Vec3 DamagePoint{0};
    engine::Vec3 DamageForce{0};
    engine::Vec3 SurfaceNormal{0};
    float MassFactor = 1;
    float DamageMultiplier = 1;  // the contact's share of the hit
};

// The largest damage that one step's hits give a part.
struct DamageableObjectData {
    engine::Ref<DamageableObject> Object;
    float Damage = 0;

    void TrySetMaxDamage(float damage) { Damage = std::max(Damage, damage); }
    void ApplyDamage();
};

// Turns a vehicle's collisions into dents in its body meshes and damage to its parts, and repairs them all.
// Collisions are only queued; each physics step deforms for a few of them.
class VehicleDamageController : public engine::Component {
public:
    float DamageFactor = 1;
    float MaxCollisionMagnitude = 50;   // m/s, or N s / 1000
    float MaxImpulseMagnitude = 35;     // N s / 1000
    float MaxDeformRadiusInMaxMag = 3;  // m
    float DeformMultiplier = 0.3f;
    engine::Curve DamageDistanceCurve{{0, 1}, {1, 0}};  // by the squared share of the radius
    int MaxContactPoints = 3;
    int MaxDamageQueueCount = 200;
    bool UseNoise = true;
    float NoiseSize = 10;  // 1/m
    bool CalculateNormals = true;
    bool MoveCarWhileRestoring = true;
    bool SmoothMeshRestore = true;
    engine::Curve SmoothRestoreCurve{{0, 0}, {1, 1}};
    float SmoothRestoreSpeed = 2;  // 1/s
    // Left undented, as are all the meshes and colliders below the last list's objects.
    std::vector<engine::Ref<engine::SceneObject>> IgnoreDeformMeshes;
    std::vector<engine::Ref<engine::MeshCollider>> IgnoreDeformColliders;
    std::vector<engine::Ref<engine::SceneObject>> IgnoreFindInChildsMeshesAndColliders;
    bool EnableLogAndGizmo = false;

    engine::Event<const DamageData&> OnDamageAction;
    engine::Event<> OnRestoreAction;

    void Awake() override;
    void FixedUpdate(float step) override;
    void OnDisable() override;

    // A collision that began, or goes on, of the vehicle or one of its loose parts.
    void OnVehicleCollision(const engine::Collision& collision, bool goesOn);
    // Straightens the body, repairs every part and puts back what came off.
    void RestoreCar();

    bool IsInited() const { return isInited_; }
    // The middle of the vehicle, in its own space.
    engine::Vec3 LocalCenterPoint() const { return localCenterPoint_; }
    float InitialMass() const { return initialMass_; }
    const std::vector<DamageMeshData>& DamageableMeshes() const { return damageableMeshes_; }
    const std::vector<engine::Ref<DetachableObject>>& DetachableObjects() const { return detachableObjects_; }
    const std::vector<DamageableObjectData>& DamageableObjects() const { return damageableObjects_; }
    const std::vector<engine::Ref<MoveableDO>>& MoveObjects() const { return moveObjects_; }
    size_t QueuedHits() const { return damageQueue_.size(); }
    // Running a smooth restore.
    bool IsRestoring() const { return static_cast<bool>(restore_); }

private:
    void FindMeshes();
    bool Ignored(const engine::SceneObject& object) const;
    void ProcessHit(const DamageData& hit);
    void DentMeshes(engine::Vec3 point, engine::Vec3 force, float dent, float radius);
    void FinalizeStep();
    void WriteBack(DamageMeshData& data, bool recalculateNormals);
    void StraightenMeshes();
    void RestoreParts(bool detachables);
    void RestoreImmediately();
    engine::Task<> RestoreSmoothly();
    // Gives the body back the kinematic flag it had before a restore lifted it.
    void ReleaseBody();
    engine::Quat Upright() const;
    float Falloff(float distance, float radius) const;

    engine::Ref<engine::RigidBody> m_RB;
    engine::Ref<VehicleController> m_VehicleController;
    std::vector<DamageMeshData> damageableMeshes_;
    std::vector<engine::Ref<DetachableObject>> detachableObjects_;
    std::vector<DamageableObjectData> damageableObjects_;
    std::vector<engine::Ref<MoveableDO>> moveObjects_;
    engine::Vec3 localCenterPoint_{0};
    bool isInited_ = false;
    std::deque<DamageData> damageQueue_;
    float initialMass_ = 0;
    bool needFinalizeInThisFrame_ = false;
    engine::TaskHandle restore_;
    std::optional<bool> kinematicBeforeLift_;  // while a restore holds the body kinematic
};

}  // namespace Vantor
