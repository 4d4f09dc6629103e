/*
 * Queues a vehicle's contacts and works them off in physics steps, so that a burst of collisions
 * spreads over time. OnVehicleCollision filters and scales a collision; FixedUpdate hands its
 * contacts to ProcessHit, which moves vertices in memory, shifts and loosens parts and notes the
 * damage. FinalizeStep then writes the changed meshes and deals that damage. Awake must have found
 * the vehicle before hits or a restore have an effect. RestoreCar drops the queue and repairs
 * everything, at once or in a task over several frames.
 */
#include "vehicle/damage/vehicle_damage_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/noise.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/extentions.h"
#include "vehicle/vehicle_controller.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float ImpulseScale = 0.001f;  // from N s to the scale of a speed
constexpr float ImpactScale = 0.3f;
constexpr float LeastImpact = 0.02f;
constexpr float DentScale = 0.01f;
constexpr float LightBody = 0.1f;  // of the own mass, below which the other dents less
constexpr float NoiseOffset = 0.5f;
constexpr float DetachedPartPause = 0.1f;  // s between the parts that are put back
constexpr float LiftTime = 2;              // the lift runs at twice the rate of the mesh morph

Vec3 ClampLength(Vec3 vector, float length) {
    const float current = glm::length(vector);
    return current > length && current > 0 ? vector * (length / current) : vector;
}

}  // namespace

using ActionExtentions::SafeInvoke;

void DamageableObjectData::ApplyDamage() {
    if (Damage > 0 && Object) Object->SetDamage(Damage);
    Damage = 0;
}

// Without a vehicle this returns before isInited_ is set, and FixedUpdate and RestoreCar then do
// nothing.
void VehicleDamageController::Awake() {
    m_VehicleController = Object().GetInParents<VehicleController>();
    if (!m_VehicleController) return LogError("[{}] VehicleDamageController without a vehicle", Object().name);
    VehicleController& vehicle = *m_VehicleController;
    m_RB = &vehicle.RB();
    initialMass_ = m_RB->Mass();
    localCenterPoint_ = vehicle.Bounds().Center();
    vehicle.CollisionAction.Subscribe(
        this, [this](VehicleController&, const Collision& collision) { OnVehicleCollision(collision, false); });
    vehicle.CollisionStayAction.Subscribe(
        this, [this](VehicleController&, const Collision& collision) { OnVehicleCollision(collision, true); });

    FindMeshes();
    const SceneObject& root = vehicle.Object();
    for (DetachableObject* part : root.GetAllInChildren<DetachableObject>(Search::IncludeInactive)) {
        detachableObjects_.emplace_back(part);
    }
    for (DamageableObject* part : root.GetAllInChildren<DamageableObject>(Search::IncludeInactive)) {
        damageableObjects_.push_back({part});
        // A MoveableDO is kept in both lists: damage reaches it through the first, displacement
        // through the second.
        if (auto* moveable = dynamic_cast<MoveableDO*>(part)) moveObjects_.emplace_back(moveable);
    }
    isInited_ = true;
}

bool VehicleDamageController::Ignored(const SceneObject& object) const {
    const auto holds = [&](const Ref<SceneObject>& ignored) { return ignored.Get() == &object; };
    const auto within = [&](const Ref<SceneObject>& ignored) { return ignored && object.IsWithin(*ignored); };
    return std::ranges::any_of(IgnoreDeformMeshes, holds) ||
           std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, within);
}

void VehicleDamageController::FindMeshes() {
    const SceneObject& root = m_VehicleController->Object();
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        SceneObject& object = renderer->Object();
        if (Ignored(object)) continue;
        const std::vector<Vec3>& vertices = renderer->GetMesh().Vertices();
        if (vertices.empty()) {
            LogError("[{}] Deformable meshes not found: the mesh may not be readable", object.name);
            continue;
        }
        MeshCollider* collider = object.Get<MeshCollider>();
        // An ignored collider keeps its shape while the visible mesh still dents, because
        // WriteBack only updates a collider stored here.
        if (collider && std::ranges::find(IgnoreDeformColliders, collider) != IgnoreDeformColliders.end()) {
            collider = nullptr;
        }
        damageableMeshes_.push_back(
            {.Transform = object, .MeshCollider = collider, .InitialVerts = vertices, .Renderer = renderer});
    }
}

void VehicleDamageController::OnVehicleCollision(const Collision& collision, bool goesOn) {
    if (!IsRunning() || std::ssize(damageQueue_) > MaxDamageQueueCount) return;
    if (!m_VehicleController || !m_VehicleController->IsLocalVehicle) return;
    const size_t contacts = std::min(collision.contacts.size(), static_cast<size_t>(std::max(MaxContactPoints, 1)));
    if (contacts == 0) return;

    const float impulse = MathExtentions::Clamp(glm::length(collision.impulse) * ImpulseScale, 0, MaxImpulseMagnitude);
    const float relativeSpeed = glm::length(collision.relativeVelocity);
    float massFactor = 1;
    // Only a non-kinematic body of at most a tenth of the vehicle's mass weakens the hit. A share
    // of 0.04 gives a factor of 0.2, while a share of 0.5, a kinematic body or none at all leaves
    // it at 1.
    if (const RigidBody* other = collision.otherBody; other && !other->IsKinematic()) {
        const float share = Clamp01(other->Mass() / m_RB->Mass());
        if (share <= LightBody) massFactor = std::sqrt(share);
    }
    // In a lasting contact the bodies may barely move against each other, so the impulse stands in
    // when it is the larger: 20000 N s counts as 20, against a relative speed of perhaps 0.5. A
    // collision that begins is judged by speed alone.
    const bool byImpulse = goesOn && impulse > relativeSpeed;
    if ((byImpulse ? impulse : relativeSpeed) * DamageFactor <= 1) return;

    Vec3 force =
        byImpulse ? ClampLength(collision.impulse * ImpulseScale, MaxImpulseMagnitude) : collision.relativeVelocity;
    if (glm::length(force) < 0.00001f) force = collision.contacts.front().normal * glm::length(force);
    // Each contact carries the whole force. Its share goes into DamageMultiplier, which ProcessHit
    // applies to part damage but not to dents: three contacts give 1/3 each.
    for (const ContactPoint& contact : collision.contacts.first(contacts)) {
        damageQueue_.push_back({contact.point, force, contact.normal, massFactor, 1.0f / static_cast<float>(contacts)});
    }
}

void VehicleDamageController::FixedUpdate(float) {
    if (!isInited_) return;
    // With three hits a step, a backlog of 200 takes 67 steps.
    for (int i = 0; i < MaxContactPoints && !damageQueue_.empty(); ++i) {
        const DamageData hit = damageQueue_.front();
        damageQueue_.pop_front();
        ProcessHit(hit);
    }
    // The flag is set only when a hit reached a mesh or a damageable part, so other steps skip the
    // write-back, and several hits in one step share it.
    if (std::exchange(needFinalizeInThisFrame_, false)) FinalizeStep();
}

// Callers make sure that the radius is positive and the distance is below it, so the curve is read
// between 0 and 1; half the radius reads it at 0.25.
float VehicleDamageController::Falloff(float distance, float radius) const {
    return DamageDistanceCurve.Evaluate(distance * distance / (radius * radius));
}

void VehicleDamageController::ProcessHit(const DamageData& hit) {
    const Vec3 force = ClampLength(hit.DamageForce, std::max(MaxCollisionMagnitude, 0.0f));
    const float magnitude = glm::length(force);
    const Vec3 direction = magnitude > 0.00001f ? force / magnitude : Vec3(0);
    const Vec3 point = hit.DamagePoint;
    const Vec3 toCenter = Normalized(m_VehicleController->Object().TransformPoint(localCenterPoint_) - point);
    // The impact is greatest when the force runs along the normal and toward the vehicle's middle:
    // 1 * (1 + 1) * 0.3 = 0.6. Along the normal but square to the middle it is 0.3, and a force
    // against the normal gives 0, so the hit is dropped below.
    const float impact =
        Clamp01(glm::dot(direction, hit.SurfaceNormal)) * (glm::dot(direction, toCenter) + 1) * ImpactScale;
    if (impact <= LeastImpact || MaxCollisionMagnitude <= 0) return;

    const float strength = magnitude * DamageFactor * hit.MassFactor;
    // The strength sets how far the hit reaches: at the defaults, 25 out of 50 gives 3 * 25 / 50 =
    // 1.5 m. A light other body narrows the dent this way, since MassFactor is not part of the
    // push itself.
    const float radius = MaxDeformRadiusInMaxMag * strength / MaxCollisionMagnitude;
    if (!(radius > 0)) return;
    const float dent = DamageFactor * impact * DentScale;
    if (EnableLogAndGizmo) {
        LogInfo("[{}] hit of {:.1f} at ({:.2f}, {:.2f}, {:.2f}), {:.2f} m wide", Object().name, strength, point.x,
                point.y, point.z, radius);
    }
    DentMeshes(point, force, dent, radius);

    const auto centerOf = [](const DamageableObject& part) {
        return part.Object().TransformPoint(part.LocalCenterPoint());
    };
    // Distance is measured to the part's centre. Only the largest damage is kept until
    // FinalizeStep, so the contacts handled in one step don't add up.
    for (DamageableObjectData& data : damageableObjects_) {
        if (!data.Object) continue;
        const float distance = glm::distance(centerOf(*data.Object), point);
        if (distance >= radius) continue;
        data.TrySetMaxDamage(strength * impact * Falloff(distance, radius) * hit.DamageMultiplier);
        needFinalizeInThisFrame_ = true;
    }
    for (const Ref<MoveableDO>& part : moveObjects_) {
        if (!part) continue;
        const float distance = glm::distance(centerOf(*part), point);
        if (distance >= radius) continue;
        const Vec3 localForce = part->Object().InverseTransformDirection(force);
        part->MoveObject(localForce * dent * Falloff(distance, radius) * DeformMultiplier);
    }
    for (const Ref<DetachableObject>& part : detachableObjects_) {
        if (!part) continue;
        for (const Ref<SceneObject>& checkPoint : part->DamageCheckPoints) {
            if (!checkPoint) continue;
            const float distance = glm::distance(checkPoint->Position(), point);
            if (distance < radius) part->SetDamageForce(strength * impact * Falloff(distance, radius));
        }
    }
    SafeInvoke(OnDamageAction, hit);
}

void VehicleDamageController::DentMeshes(Vec3 point, Vec3 force, float dent, float radius) {
    for (DamageMeshData& data : damageableMeshes_) {
        if (!data.Transform || !data.Renderer) continue;
        const SceneObject& object = *data.Transform;
        const Vec3 local = object.InverseTransformPoint(point);
        Bounds reach = data.Renderer->GetMesh().GetBounds();
        reach.min -= Vec3(radius / 2);
        reach.max += Vec3(radius / 2);
        if (!reach.Contains(local)) continue;

        // Mesh and Verts are filled together, so the other methods take a null Mesh to mean that
        // there is nothing to write back or straighten.
        if (!data.Mesh) {
            data.Mesh = &data.Renderer->OwnMesh();
            data.Verts = data.InitialVerts;
        }
        const Vec3 push = object.InverseTransformDirection(force) * dent * DeformMultiplier;
        for (Vec3& vertex : data.Verts) {
            const float distance = glm::distance(vertex, local);
            if (distance >= radius) continue;
            const float noise = UseNoise ? PerlinNoise(vertex.x * NoiseSize, vertex.y * NoiseSize) + NoiseOffset : 1;
            vertex += push * Falloff(distance, radius) * noise;
            data.Damaged = true;
        }
        needFinalizeInThisFrame_ |= data.Damaged;
    }
}

void VehicleDamageController::FinalizeStep() {
    for (DamageMeshData& data : damageableMeshes_) {
        if (std::exchange(data.Damaged, false)) WriteBack(data, CalculateNormals);
    }
    for (DamageableObjectData& data : damageableObjects_) data.ApplyDamage();
}

void VehicleDamageController::WriteBack(DamageMeshData& data, bool recalculateNormals) {
    if (!data.Mesh || !data.Renderer) return;
    Mesh& mesh = *data.Mesh;
    mesh.SetVertices(data.Verts);
    if (recalculateNormals) mesh.RecalculateNormals();
    // DentMeshes tests hits against these bounds, so they have to follow the moved vertices.
    mesh.RecalculateBounds();
    if (data.MeshCollider) data.MeshCollider->SetMesh(data.Verts, mesh.Indices());
}

void VehicleDamageController::StraightenMeshes() {
    for (DamageMeshData& data : damageableMeshes_) {
        if (!data.Mesh) continue;
        data.Verts = data.InitialVerts;
        data.Damaged = false;
        WriteBack(data, CalculateNormals);
    }
}

// The smooth restore passes false because it has already put the detachable parts back one by one.
// Pending damage is zeroed so that no later FinalizeStep deals it to a repaired part.
void VehicleDamageController::RestoreParts(bool detachables) {
    if (detachables) {
        for (const Ref<DetachableObject>& part : detachableObjects_) {
            if (part) part->RestoreObject();
        }
    }
    for (DamageableObjectData& data : damageableObjects_) {
        data.Damage = 0;
        if (data.Object) data.Object->RestoreObject();
    }
    for (const Ref<MoveableDO>& part : moveObjects_) {
        if (part) part->RestoreObject();
    }
}

Quat VehicleDamageController::Upright() const {
    return AngleAxis(Yaw(m_RB->Rotation()), UpAxis);
}

// Switching the object off ends its tasks: a restore cut short there leaves the body as it found it.
void VehicleDamageController::OnDisable() {
    if (!IsRestoring()) ReleaseBody();
}

void VehicleDamageController::ReleaseBody() {
    if (!kinematicBeforeLift_) return;
    const bool kinematic = *kinematicBeforeLift_;
    kinematicBeforeLift_.reset();
    if (m_RB) m_RB->SetKinematic(kinematic);
}

void VehicleDamageController::RestoreCar() {
    if (!isInited_) return;
    // The order matters: the running task is stopped before its hold on the body is released, and
    // the release comes before a new restore, which would otherwise record the held kinematic
    // state as the one to go back to. The queue is emptied so that old hits don't dent the
    // repaired body.
    StopTasks();
    restore_ = {};
    damageQueue_.clear();
    ReleaseBody();
    if (SmoothMeshRestore && Object().IsActiveInHierarchy()) {
        restore_ = StartTask(RestoreSmoothly());
    } else {
        RestoreImmediately();
    }
    // With a smooth restore this is raised once the task has started, not when it has finished.
    SafeInvoke(OnRestoreAction);
}

void VehicleDamageController::RestoreImmediately() {
    RigidBody& body = *m_RB;
    if (MoveCarWhileRestoring) {
        body.MovePosition(body.Position() + UpAxis);
        body.MoveRotation(Upright());
    }
    StraightenMeshes();
    RestoreParts(true);
    body.SetMass(initialMass_);
}

Task<> VehicleDamageController::RestoreSmoothly() {
    RigidBody& body = *m_RB;
    body.SetMass(initialMass_);
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    if (MoveCarWhileRestoring) {
        kinematicBeforeLift_ = body.IsKinematic();
        body.SetKinematic(true);
        const Vec3 fromPosition = body.Position();
        const Quat fromRotation = body.Rotation();
        const Vec3 toPosition = fromPosition + UpAxis;
        const Quat toRotation = Upright();
        // At the default speed of 2, t gains 2 * 2 = 4 per second of physics time, so the lift
        // takes about a quarter of a second.
        for (float t = 0; t < 1;) {
            co_await PhysicsStep();
            t += LiftTime * Clock::FixedStep * SmoothRestoreSpeed;
            body.MovePosition(Lerp(fromPosition, toPosition, t));
            body.MoveRotation(Slerp(fromRotation, toRotation, Clamp01(t)));
        }
    }

    for (const Ref<DetachableObject>& part : detachableObjects_) {
        if (!part) continue;
        if (part->IsDetached()) co_await Seconds(DetachedPartPause);
        // The part is tested again since it may have gone during the pause.
        if (part) part->RestoreObject();
    }
    for (const Ref<MoveableDO>& part : moveObjects_) {
        if (part) part->RestoreObject();
    }

    std::vector<std::vector<Vec3>> starts;
    for (const DamageMeshData& data : damageableMeshes_) starts.push_back(data.Verts);
    for (float t = 0; t < 1 && SmoothRestoreSpeed > 0;) {
        const float k = SmoothRestoreCurve.Evaluate(t);
        for (size_t i = 0; i < damageableMeshes_.size(); ++i) {
            DamageMeshData& data = damageableMeshes_[i];
            if (!data.Mesh) continue;
            for (size_t v = 0; v < data.Verts.size(); ++v) {
                // Blending from the saved start and not from the last frame's result lets the
                // curve alone set the progress: a vertex 0.1 m out of place is still 0.075 m out
                // at k = 0.25.
                data.Verts[v] = starts[i][v] + (data.InitialVerts[v] - starts[i][v]) * k;
            }
            WriteBack(data, false);
        }
        co_await NextFrame();
        t += Time().Delta() * SmoothRestoreSpeed;
    }

    // The loop ends without a write at t = 1, so this brings the vertices exactly to their initial
    // places and, if CalculateNormals is set, redoes the normals skipped during the morph.
    StraightenMeshes();
    RestoreParts(false);
    kinematicBeforeLift_.reset();
    body.SetKinematic(false);
    restore_ = {};
}

}  // namespace Vantor
