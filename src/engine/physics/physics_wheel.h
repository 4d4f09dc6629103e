#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/rigid_pose.h"
#include "engine/physics/tyre.h"
#include "engine/scene/component.h"

namespace engine {

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float load = 0;  // N
    // Slip speed over forward speed. Forward is positive in a wheelspin, sideways in a slide to the right.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

// A sprung wheel with a tyre that carries and drives the nearest rigid body above it. It finds the ground with one ray
// down its object's up axis and rolls along the forward axis.
class PhysicsWheel : public Component {
public:
    struct SubSteps {
        float speedThreshold = 40;  // m/s
        int below = 20;
        int above = 10;
    };

    float radius = 0.32f;  // m
    float mass = 20;       // kg, once it has come off; until then the body's mass includes it
    float inertia = 4;     // kg m^2, with its share of the drivetrain
    Vec3 center{0};        // the hub at full compression, in the object's space
    Suspension suspension;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;
    SubSteps subSteps;  // a body takes those of its first wheel

    float motorTorque = 0;  // N m
    float brakeTorque = 0;  // N m
    float steerAngle = 0;   // degrees, positive to the right

    void OnEnable() override;
    void OnDisable() override;

    float Rpm() const { return spin_ * 30 / Pi; }
    void StopSpinning() { spin_ = 0; }
    bool IsGrounded() const { return grounded_; }
    // None in the air.
    const WheelHit* GroundHit() const { return grounded_ ? &hit_ : nullptr; }
    // The hub, steered but not spun: in the object's space and in the world.
    RigidPose LocalPose() const;
    RigidPose WorldPose() const;

private:
    friend class Physics;
    friend class WheelSolver;

    Ray GroundRay() const;
    void Touch(const RaycastHit& ground);

    Ref<RigidBody> body_;
    WheelHit hit_;
    Vec3 groundVelocity_{0};
    float offset_ = 0;  // m by which the hub is above its resting place
    float spin_ = 0;    // rad/s
    bool grounded_ = false;
};

}  // namespace engine
