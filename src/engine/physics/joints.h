#pragma once

#include <limits>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/physics/rigid_pose.h"
#include "engine/scene/component.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace engine {

class RigidBody;

// Holds the rigid body on its object to another body, or to the world. The relative turn of the two when the joint is
// enabled, or when it is connected, is its rest. The fields are read in every step.
//
// A joint breaks when it has to pass on more than its break force or break torque: it is then destroyed, so that a
// reference to it reads empty.
class Joint : public Component {
public:
    static constexpr float Unbreakable = std::numeric_limits<float>::infinity();

    Vec3 anchor{0};                            // in the object's space
    Vec3 axis{1, 0, 0};                        // in the object's space: the joint's x
    bool autoConfigureConnectedAnchor = true;  // take the connected anchor from where the anchor is when first stepped
    Vec3 connectedAnchor{0};                   // in the connected body's object space, or in the world
    float breakForce = Unbreakable;            // N
    float breakTorque = Unbreakable;           // N m, about the anchor
    bool enableCollision = false;              // between the two bodies

    Joint();
    ~Joint() override;

    // None holds it to the world. The relative turn now becomes the rest.
    void SetConnectedBody(RigidBody* body);
    RigidBody* ConnectedBody() const { return connectedBody_.Get(); }
    // The force and the torque about the anchor that the joint passed on to its own body in the last step.
    Vec3 CurrentForce() const { return force_; }
    Vec3 CurrentTorque() const { return torque_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Motion { Locked, Limited, Free };

    // The joint's own axes, in the object's space: x along `axis`, y along `secondary` made square to it.
    static Quat Basis(Vec3 axis, Vec3 secondary);
    virtual Quat JointBasis() const { return Basis(axis, UpAxis); }
    // Sets the limits, springs and bounces of the six axes: linear x, y, z, then the turns about x, y and z.
    virtual void Configure(btGeneric6DofSpring2Constraint& native, float step) const = 0;
    // A limit that gives like a spring and a damper.
    static void SoftenLimit(btGeneric6DofSpring2Constraint& native, int index, float spring, float damper, float step);
    static void SetLimit(btGeneric6DofSpring2Constraint& native, int index, Motion motion, float low, float high);
    // Degrees about the joint's x from the rest, as of the last step.
    float CurrentAngle() const;

private:
    friend class Physics;

    RigidBody* OwnBody() const;
    void CaptureRest();
    // Before a step: the constraint exists while both bodies do, and follows their centres of mass.
    void Prepare(float step);
    // After a step; true when the joint broke.
    bool Measure();
    void Drop();
    void Forget(const RigidBody& body);

    Ref<RigidBody> connectedBody_;
    bool toWorld_ = true;
    Quat rest_ = NoRotation;  // the own turn in the connected body's axes
    std::unique_ptr<btJointFeedback> feedback_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> native_;
    const void* nativeBodies_[2] = {nullptr, nullptr};
    Vec3 force_{0};
    Vec3 torque_{0};
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
    float bounciness = 0;  // 0..1
};

struct JointSpring {
    float spring = 0;          // N m per radian away from the target
    float damper = 0;          // N m s per radian
    float targetPosition = 0;  // degrees
};

// Turns about `axis` alone.
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;

    // Degrees from the rest.
    float Angle() const { return CurrentAngle(); }

private:
    void Configure(btGeneric6DofSpring2Constraint& native, float step) const override;
};

// Each of the six motions locked, limited or free. The linear ones share one limit.
class ConfigurableJoint : public Joint {
public:
    using Motion = Joint::Motion;

    struct SoftLimitSpring {
        float spring = 0;  // N/m; 0 keeps the limit hard
        float damper = 0;  // N s/m
    };

    Vec3 secondaryAxis{0, 1, 0};  // the joint's y; another is chosen when it lies along `axis`
    Motion xMotion = Motion::Free;
    Motion yMotion = Motion::Free;
    Motion zMotion = Motion::Free;
    Motion angularXMotion = Motion::Free;
    Motion angularYMotion = Motion::Free;
    Motion angularZMotion = Motion::Free;
    float linearLimit = 0;  // m either way
    SoftLimitSpring linearLimitSpring;
    float lowAngularXLimit = 0;  // degrees
    float highAngularXLimit = 0;
    float angularYLimit = 0;  // degrees either way
    float angularZLimit = 0;

private:
    Quat JointBasis() const override { return Basis(axis, secondaryAxis); }
    void Configure(btGeneric6DofSpring2Constraint& native, float step) const override;
};

}  // namespace engine
