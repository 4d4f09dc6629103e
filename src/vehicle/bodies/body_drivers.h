#pragma once

#include "engine/physics/rigid_body.h"

// Small components that act on the rigid body of their own object. Without one, each logs an error and removes itself.
namespace Vantor {

class SetCOMRB : public engine::Component {
public:
    engine::Vec3 ComPos{0};

    void Awake() override;
};

// Shuttles the body between two points of its parent's space.
class MoveRB : public engine::Component {
public:
    engine::Vec3 StartPosition{0};
    engine::Vec3 EndPosition{0};
    float Speed = 10;                // m/s
    bool UseRBMovePosition = false;  // sweep instead of teleporting

    void Awake() override;
    void FixedUpdate(float step) override;

private:
    engine::Ref<engine::RigidBody> body_;
    engine::Vec3 globalStartPosition_{0};
    engine::Vec3 globalEndPosition_{0};
    engine::Vec3 targetPosition_{0};
};

class RotateRB : public engine::Component {
public:
    engine::Vec3 RotateVelocity{0};  // Euler degrees a second, about the body's own axes

    void Awake() override;
    void FixedUpdate(float step) override;

private:
    engine::Ref<engine::RigidBody> body_;
};

}  // namespace Vantor
