/*
 * Keeps Bullet's world and the scene in line: before a step, changes made to the objects flow into
 * bodies and colliders, and after it the new poses flow back. Components register through `Add`
 * and `Remove`, and a change of members or of the tree makes `FollowTree` sort the bodies and link
 * colliders and wheels to them again. `Step` ends with the contact hooks, when its own work is
 * done. Rays are tested against the collider list here rather than through Bullet's world.
 */
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

// The sizes set what is reserved up front, not a limit: Bullet allocates singly once a pool is
// used up.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The order matters: the world is given pointers to the members above it, so it must be built last
// and destroyed first.
struct Physics::Bullet {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Physics::Physics(World& world) : world_(world), bullet_(std::make_unique<Bullet>()) {
    Native().setGravity(ToBullet(-Gravity * UpAxis));
    // Bullet then refreshes the bounds of active objects alone in a step; static and sleeping ones
    // keep theirs.
    Native().setForceUpdateAllAabbs(false);
}

Physics::~Physics() = default;

btDiscreteDynamicsWorld& Physics::Native() const {
    return bullet_->world;
}

void Physics::Add(RigidBody& body) {
    bodies_.push_back(&body);
    Native().addRigidBody(&body.Native());
    // An empty version equals no number, which forces the next `FollowTree` to do its work.
    treeVersion_.reset();
}

void Physics::Remove(RigidBody& body) {
    std::erase(bodies_, &body);
    // Constraints go first, as they refer to the native body that is about to leave the world.
    for (Joint* joint : joints_) joint->Forget(body);
    Native().removeRigidBody(&body.Native());
    // Once the body is destroyed, its triggers could no longer tell that they had one.
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body) collider->Reshape();
    }
    treeVersion_.reset();
}

void Physics::Add(Collider& collider) {
    colliders_.push_back(&collider);
    treeVersion_.reset();
}

void Physics::Remove(Collider& collider) {
    // Needs no reset of the version: the order and links of the others stay right without it.
    std::erase(colliders_, &collider);
}

void Physics::Add(PhysicsWheel& wheel) {
    wheels_.push_back(&wheel);
    treeVersion_.reset();
}

void Physics::Remove(PhysicsWheel& wheel) {
    std::erase(wheels_, &wheel);
}

void Physics::Add(Joint& joint) {
    // Joints look their bodies up in each `Prepare`, so the tree version does not concern them.
    joints_.push_back(&joint);
}

void Physics::Remove(Joint& joint) {
    std::erase(joints_, &joint);
}

void Physics::FollowTree() {
    // Stores the current version and compares the one it replaced, so an unchanged tree costs only
    // this line.
    if (std::exchange(treeVersion_, world_.TreeVersion()) == world_.TreeVersion()) return;
    // Depths 2, 0, 1 become 0, 1, 2, which puts a body after those above it; bodies of equal depth
    // keep their order.
    std::ranges::stable_sort(bodies_, {}, [](const RigidBody* body) { return Depth(body->Object()); });
    for (Collider* collider : colliders_) collider->FindBody();
    for (PhysicsWheel* wheel : wheels_) wheel->body_ = RigidBody::NearestAbove(wheel->Object());
}

// Takes over whatever game code has done to the objects.
void Physics::FollowScene() {
    // First, because the loops below need the parents-first order and current links between
    // colliders and bodies.
    FollowTree();
    for (RigidBody* body : bodies_) body->FollowObject();
    for (Collider* collider : colliders_) collider->FollowObject();
    for (RigidBody* body : bodies_) body->RefreshShape();
    for (Collider* collider : colliders_) collider->FollowBody();
}

void Physics::ShowBodies(float stepFraction) {
    FollowTree();
    // All first: showing a body moves the objects of the bodies below it.
    for (RigidBody* body : bodies_) body->FollowObject();
    // Parents come first, otherwise a child already placed would be carried off when its parent is
    // shown.
    for (RigidBody* body : bodies_) body->Show(stepFraction);
}

void Physics::Step(float step) {
    if (bodies_.empty() && colliders_.empty()) return;
    FollowScene();
    // Constraints must be current before Bullet solves them below.
    for (Joint* joint : joints_) joint->Prepare(step);
    for (RigidBody* body : bodies_) {
        body->BeginStep();
        if (!body->IsKinematic()) StepWheels(*body, step);
    }
    // With 0 substeps Bullet advances by exactly `step` in one go, without splitting it or saving
    // up a remainder.
    Native().stepSimulation(step, 0);
    for (RigidBody* body : bodies_) {
        body->EndStep();
        body->Show(1);
    }
    // The overlap test in `Report` reads the colliders' world poses and bounds, so these must
    // follow the bodies first.
    for (Collider* collider : colliders_) collider->FollowBody();
    BreakJoints();
    // The collider list is read in full before the first hook runs, so a hook may add or remove
    // colliders.
    contacts_.Report(bullet_->dispatcher, colliders_);
}

void Physics::BreakJoints() {
    for (Joint* joint : joints_) {
        // Collected first, since destroying a joint here would change the list being walked.
        if (joint->Measure()) brokenJoints_.emplace_back(joint);
    }
    // Destroying one takes it off the list.
    for (const Ref<Joint>& joint : brokenJoints_) {
        if (joint) joint->Destroy();
    }
    brokenJoints_.clear();
}

void Physics::StepWheels(RigidBody& body, float step) {
    const auto isGround = [&](const Collider& collider) { return !collider.isTrigger && collider.body_ != &body; };
    for (PhysicsWheel* wheel : wheels_) {
        if (wheel->body_ != &body) continue;
        RaycastHit ground;
        // A buffer of one leaves the nearest hit. When nothing is hit, `ground` keeps its null
        // collider, which `Touch` takes as being in the air.
        Cast(wheel->GroundRay(), {&ground, 1}, isGround);
        wheel->Touch(ground);
        wheelSolver_.Add(*wheel);
    }
    // Called after all wheels of the body have been added, so that they are solved together.
    wheelSolver_.Solve(body, step);
}

template <class Accept>
std::span<RaycastHit> Physics::Cast(const Ray& ray, std::span<RaycastHit> buffer, Accept accept) {
    if (ray.length <= 0) return {};
    const Vec3 end = ray.origin + ray.direction * ray.length;
    // The corners are sorted because the ray may run towards negative coordinates. The box is only
    // a coarse filter; the collider's own `Cast` decides.
    const Bounds reach{glm::min(ray.origin, end), glm::max(ray.origin, end)};
    size_t count = 0;
    for (Collider* collider : colliders_) {
        if (!reach.Overlaps(collider->worldBounds_) || !accept(*collider)) continue;
        std::optional<RaycastHit> hit = collider->Cast(ray);
        if (!hit) continue;
        // Sinks into its place and carries the farther hits along; the farthest drops out of a full buffer.
        for (RaycastHit& kept : buffer.first(count)) {
            // With 2 and 5 kept, a hit at 3 changes places with 5, giving 2 and 3. The 5 is then
            // appended if there is room and dropped if not.
            if (hit->distance < kept.distance) std::swap(*hit, kept);
        }
        if (count < buffer.size()) buffer[count++] = *hit;
    }
    return buffer.first(count);
}

std::span<RaycastHit> Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, LayerMask mask,
                                          Triggers triggers) {
    // Lets the ray see what game code has moved since the last step.
    FollowScene();
    return Cast(ray, buffer, [&](const Collider& collider) {
        return mask.Contains(collider.Object().layer) && (triggers == Triggers::Hit || !collider.isTrigger);
    });
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask mask, Triggers triggers) {
    RaycastHit hit;
    if (RaycastAll(ray, {&hit, 1}, mask, triggers).empty()) return std::nullopt;
    return hit;
}

}  // namespace engine
