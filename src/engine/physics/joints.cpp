/*
 * Maps joints onto Bullet's six-axis spring constraint. Before a step `Prepare` builds the
 * constraint or refreshes its frames and settings; after it `Measure` reads the load back and
 * tells whether the joint broke. When a body stops running or is exchanged the constraint is
 * dropped, and a later `Prepare` builds a new one. The joint kinds differ only in their axes and
 * in what `Configure` sets.
 */
#include "engine/physics/joints.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Bullet numbers the slides along x, y and z 0 to 2 and the turns about them 3 to 5.
constexpr int AngularX = 3;

// Undoes the turn and then the shift as seen in the turned axes: a plain shift by (2, 0, 0)
// becomes (-2, 0, 0).
RigidPose Inverse(const RigidPose& pose) {
    const Quat turn = engine::Inverse(pose.rotation);
    return {turn * -pose.position, turn};
}

// The pose of the body's own Bullet frame, whose origin is its centre of mass, in its object's space.
RigidPose CenterFrame(const RigidBody* body) {
    return body ? RigidPose{body->CenterOfMass()} : RigidPose{};
}

RigidPose PoseOf(const RigidBody* body) {
    return body ? RigidPose{body->Position(), body->Rotation()} : RigidPose{};
}

}  // namespace

Joint::Joint() : feedback_(std::make_unique<btJointFeedback>()) {}

// Defined here because the Bullet types that the joint owns are complete only in this file.
Joint::~Joint() = default;

// Takes from `secondary` the part that lies along x, leaving y square to it. Axis (1, 0, 0) with
// secondary (1, 1, 0) gives y (0, 1, 0) and z (0, 0, 1).
Quat Joint::Basis(Vec3 axis, Vec3 secondary) {
    const Vec3 x = Normalized(axis);
    Vec3 y = secondary - x * glm::dot(secondary, x);
    // Next to nothing is left when the two are parallel, so a helper axis steps in, chosen not to
    // be nearly parallel to x itself.
    if (SquaredLength(y) < 1e-6f) {
        const Vec3 other = std::abs(x.z) < 0.9f ? ForwardAxis : RightAxis;
        y = other - x * glm::dot(other, x);
    }
    y = Normalized(y);
    const Vec3 z = glm::cross(x, y);
    return glm::quat_cast(glm::mat3(x, y, z));
}

void Joint::SetConnectedBody(RigidBody* body) {
    // Passing the same body again keeps the constraint; the new rest reaches it through the frames
    // in the next `Prepare`.
    if (body != connectedBody_.Get() || toWorld_) Drop();
    connectedBody_ = body;
    // Tells a joint held to the world on purpose from one whose connected body was destroyed. The
    // reference is empty in both cases, but only the first goes on holding.
    toWorld_ = body == nullptr;
    CaptureRest();
}

RigidBody* Joint::OwnBody() const {
    return Object().Get<RigidBody>();
}

void Joint::CaptureRest() {
    const Quat connected = connectedBody_ ? connectedBody_->Object().Rotation() : NoRotation;
    rest_ = engine::Inverse(connected) * Object().Rotation();
}

void Joint::OnEnable() {
    CaptureRest();
    Service<Physics>().Add(*this);
}

void Joint::OnDisable() {
    Drop();
    Service<Physics>().Remove(*this);
}

void Joint::Prepare(float step) {
    RigidBody* own = OwnBody();
    RigidBody* connected = connectedBody_.Get();
    const bool bodiesRun = own && own->IsRunning() && (toWorld_ || (connected && connected->IsRunning()));
    // The joint stays registered and is tried again before the next step.
    if (!bodiesRun || own == connected) return Drop();
    btRigidBody& nativeA = own->Native();
    btRigidBody& nativeB = connected ? connected->Native() : btTypedConstraint::getFixedBody();
    if (native_ && (nativeBodies_[0] != &nativeA || nativeBodies_[1] != &nativeB)) Drop();

    // Done only when a constraint is about to be built, so the anchor stays put while the bodies
    // move. With unturned bodies, own at the origin, connected at (3, 0, 0) and anchor (1, 0, 0),
    // it becomes (-2, 0, 0).
    if (!native_ && autoConfigureConnectedAnchor) {
        connectedAnchor = Inverse(PoseOf(connected)) * (PoseOf(own) * anchor);
    }
    const Quat basis = JointBasis();
    const btTransform frameA = ToBullet(Inverse(CenterFrame(own)) * RigidPose{anchor, basis});
    // The rest is worked into this frame so that both frames line up in the rest pose, which makes
    // every angle zero there.
    const btTransform frameB = ToBullet(Inverse(CenterFrame(connected)) * RigidPose{connectedAnchor, rest_ * basis});
    if (native_) {
        native_->setFrames(frameA, frameB);
        Configure(*native_, step);
    } else {
        native_ = std::make_unique<btGeneric6DofSpring2Constraint>(nativeA, nativeB, frameA, frameB);
        native_->setJointFeedback(feedback_.get());
        native_->enableFeedback(true);
        nativeBodies_[0] = &nativeA;
        nativeBodies_[1] = &nativeB;
        Configure(*native_, step);
        // Bullet's flag turns collisions between the two bodies off, hence the negation.
        Service<Physics>().Native().addConstraint(native_.get(), !enableCollision);
    }
}

bool Joint::Measure() {
    if (!native_) {
        force_ = torque_ = Vec3(0);
        return false;
    }
    // A constraint implies an own body: `Prepare` builds none without it, and `Forget` drops it
    // when the body leaves.
    const RigidBody& own = *OwnBody();
    force_ = FromBullet(feedback_->m_appliedForceBodyA);
    // Bullet gives the torque about the centre of mass; this moves it to the anchor. A lever of
    // (1, 0, 0) and a force of (0, 10, 0) add (0, 0, 10).
    const Vec3 lever = own.WorldCenterOfMass() - PoseOf(&own) * anchor;
    torque_ = FromBullet(feedback_->m_appliedTorqueBodyA) + glm::cross(lever, force_);
    return glm::length(force_) > breakForce || glm::length(torque_) > breakTorque;
}

void Joint::Drop() {
    if (!native_) return;
    // Bullet's world keeps a bare pointer, so the constraint must leave it before being freed.
    Service<Physics>().Native().removeConstraint(native_.get());
    native_.reset();
    nativeBodies_[0] = nativeBodies_[1] = nullptr;
}

void Joint::Forget(const RigidBody& body) {
    if (native_ && (nativeBodies_[0] == &body.Native() || nativeBodies_[1] == &body.Native())) Drop();
}

float Joint::CurrentAngle() const {
    if (!native_) return 0;
    // Brings the angles up to date with the bodies' present poses before one is read.
    native_->calculateTransforms();
    return native_->getAngle(0) * RadiansToDegrees;
}

// Bullet reads equal limits as locked and a low above the high as free, hence 0, 0 and 1, -1.
void Joint::SetLimit(btGeneric6DofSpring2Constraint& native, int index, Motion motion, float low, float high) {
    switch (motion) {
        case Motion::Locked: return native.setLimit(index, 0, 0);
        case Motion::Limited: return native.setLimit(index, low, high);
        case Motion::Free: return native.setLimit(index, 1, -1);
    }
}

// A spring k and a damper c over a step h are the error reduction hk / (hk + c) and the give 1 / (h (hk + c)).
void Joint::SoftenLimit(btGeneric6DofSpring2Constraint& native, int index, float spring, float damper, float step) {
    // Past this check the stiffness is above zero, so neither division below can fail.
    if (spring <= 0 || step <= 0) return;
    const float stiffness = step * spring + std::max(damper, 0.0f);
    // With spring 100, damper 1 and step 0.02 the stiffness is 3, the error reduction 2/3 and the
    // give about 16.7.
    native.setParam(BT_CONSTRAINT_STOP_ERP, step * spring / stiffness, index);
    native.setParam(BT_CONSTRAINT_STOP_CFM, 1 / (step * stiffness), index);
}

void HingeJoint::Configure(btGeneric6DofSpring2Constraint& native, float) const {
    for (int i = 0; i < 6; ++i) {
        if (i != AngularX) native.setLimit(i, 0, 0);
    }
    const Motion turn = useLimits ? Motion::Limited : Motion::Free;
    SetLimit(native, AngularX, turn, limits.min * DegreesToRadians, limits.max * DegreesToRadians);
    native.setBounce(AngularX, Clamp01(limits.bounciness));
    // Written even when off, so that clearing `useSpring` on a live joint takes effect in the next
    // step.
    native.enableSpring(AngularX, useSpring);
    if (!useSpring) return;
    native.setStiffness(AngularX, spring.spring);
    native.setDamping(AngularX, spring.damper);
    native.setEquilibriumPoint(AngularX, spring.targetPosition * DegreesToRadians);
}

void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& native, float step) const {
    const Motion linear[] = {xMotion, yMotion, zMotion};
    for (int i = 0; i < 3; ++i) {
        SetLimit(native, i, linear[i], -linearLimit, linearLimit);
        if (linear[i] == Motion::Limited) {
            SoftenLimit(native, i, linearLimitSpring.spring, linearLimitSpring.damper, step);
        }
    }
    constexpr float toRadians = DegreesToRadians;
    // Only the turn about x has separate ends; the other two reach equally far both ways, so a
    // limit of 30 allows -30 to 30 degrees.
    SetLimit(native, AngularX, angularXMotion, lowAngularXLimit * toRadians, highAngularXLimit * toRadians);
    SetLimit(native, AngularX + 1, angularYMotion, -angularYLimit * toRadians, angularYLimit * toRadians);
    SetLimit(native, AngularX + 2, angularZMotion, -angularZLimit * toRadians, angularZLimit * toRadians);
}

}  // namespace engine
