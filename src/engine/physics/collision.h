#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  // out of the other collider
};

// Two solid colliders that touched during a physics step, as one of them sees it. Valid only inside the hook.
struct Collision {
    Collider& own;
    Collider& other;
    RigidBody* otherBody;
    Vec3 impulse;                            // N s, on the own body
    Vec3 relativeVelocity;                   // the other's less the own, before the step
    std::span<const ContactPoint> contacts;  // never empty
};

// The pointers hold until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // of unit length
    float length = 0;
};

}  // namespace engine
