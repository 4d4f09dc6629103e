#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/wheel_solver.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Joint;
class PhysicsWheel;
class World;

enum class Triggers { Hit, Ignore };

// The service that moves the rigid bodies, reports their contacts and casts rays.
class Physics {
public:
    static constexpr float Gravity = 9.81f;  // m/s^2

    explicit Physics(World& world);
    ~Physics();

    // The nearest hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask = LayerMask::All(),
                                      Triggers triggers = Triggers::Hit);
    // Fills the buffer with the nearest hits, one per collider and nearest first, and returns the part it filled.
    std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, LayerMask mask = LayerMask::All(),
                                     Triggers triggers = Triggers::Hit);

    // Gives the bodies' objects the pose they had this far through the last step; 1 is the true pose.
    void ShowBodies(float stepFraction);
    // Moves the bodies, leaves their objects at the true pose and calls the contact hooks.
    void Step(float step);

    // For the rest of the physics layer.
    btDiscreteDynamicsWorld& Native() const;

private:
    friend Collider;
    friend Joint;
    friend PhysicsWheel;
    friend RigidBody;

    struct Bullet;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(PhysicsWheel& wheel);
    void Remove(PhysicsWheel& wheel);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void FollowScene();
    void FollowTree();
    void StepWheels(RigidBody& body, float step);
    void BreakJoints();
    template <class Accept>
    std::span<RaycastHit> Cast(const Ray& ray, std::span<RaycastHit> buffer, Accept accept);

    World& world_;
    std::unique_ptr<Bullet> bullet_;
    std::vector<RigidBody*> bodies_;  // a body comes after those above it in the tree
    std::vector<Collider*> colliders_;
    std::vector<PhysicsWheel*> wheels_;
    std::vector<Joint*> joints_;
    std::vector<Ref<Joint>> brokenJoints_;
    std::optional<uint64_t> treeVersion_;  // none: the members have changed
    WheelSolver wheelSolver_;
    ContactReporter contacts_;
};

}  // namespace engine
