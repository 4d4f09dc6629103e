/*
 * Takes a part of a vehicle from fixed to loose to detached. Hits passed to SetDamageForce end in
 * MakeLoose, which gives the part a body and, on a vehicle, hangs it on a hinge; from then on
 * Update watches the hinge and the wind and calls Detach when the part gives way. While it
 * dangles, its contacts go to the vehicle's damage controller. Awake records the part's starting
 * state, to which RestoreObject returns it, so it must run before the other methods.
 */
#include "vehicle/damage/detachable_object.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/extentions.h"
#include "vehicle/vehicle_controller.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float TearDistance = 0.5f;  // m by which the hinge may move off its place before it gives

}  // namespace

using ActionExtentions::SafeInvoke;

void DetachableObject::Awake() {
    SceneObject& object = Object();
    vehicle_ = object.GetInParents<VehicleController>();
    damageController_ = object.GetInParents<VehicleDamageController>();
    if (vehicle_) parentBody_ = &vehicle_->RB();
    initialParent_ = object.Parent();
    initialPos_ = object.LocalPosition();
    initialRot_ = object.LocalRotation();
    looseHealth_ = LooseForce;
    if (DamageCheckPoints.empty()) DamageCheckPoints.emplace_back(object);
    for (ColliderState& state : CollidersWithState) {
        if (state.collider) state.enabled = state.collider->IsEnabled();
    }
}

void DetachableObject::SetDamageForce(float force) {
    // A LooseForce of 0 or less marks a part that hits cannot shake loose.
    if (isLoose_ || LooseForce <= 0) return;
    if (UseLoseHealth) {
        looseHealth_ -= force;
        if (looseHealth_ <= 0) MakeLoose();
    } else if (force >= LooseForce) {
        MakeLoose();
    }
}

void DetachableObject::MakeLoose() {
    isLoose_ = true;
    SceneObject& object = Object();
    rb_ = object.Get<RigidBody>();
    // addedBody_ tells RestoreObject whether the body is its to destroy; one that the part had
    // before stays.
    if (!rb_) {
        rb_ = object.Add<RigidBody>();
        addedBody_ = true;
    }
    rb_->SetMass(Mass);
    rb_->drag = Drag;
    rb_->angularDrag = AngularDrag;
    if (DisableCollidersBeetwenLoseAndDetach) {
        for (const ColliderState& state : CollidersWithState) {
            if (state.collider) state.collider->SetEnabled(false);
        }
    }
    if (!parentBody_) {
        object.Detach();
    } else {
        RigidBody& parent = *parentBody_;
        // The part's weight leaves the vehicle, 1200 kg less 8 giving 1192. The part then starts
        // with the vehicle's speed at its place, spin included, so that it does not jerk at the
        // hinge.
        parent.SetMass(parent.Mass() - Mass);
        rb_->SetVelocity(parent.PointVelocity(object.Position()));
        rb_->SetAngularVelocity(parent.AngularVelocity());
        if (!Joints.empty()) AddHinge();
    }
    SafeInvoke(OnLoseAction);
}

void DetachableObject::AddHinge() {
    chosenJoint_ = &Joints[Service<Random>().Range(0, static_cast<int>(Joints.size()))];
    const PartJoint& joint = *chosenJoint_;
    auto& hinge = Object().Add<HingeJoint>();
    hinge.autoConfigureConnectedAnchor = false;
    hinge.anchor = joint.hingeAnchor;
    hinge.axis = joint.hingeAxis;
    // The same spot in the space of the vehicle's body. The sum holds for a part directly under
    // that body's object and not turned or scaled against it.
    hinge.connectedAnchor = initialPos_ + joint.hingeAnchor;
    hinge.enableCollision = false;
    hinge.useLimits = joint.useLimits;
    hinge.limits = {joint.minLimit, joint.maxLimit, joint.bounciness};
    hinge.useSpring = joint.useSpring;
    hinge.spring = {joint.springForce, joint.springDamper, joint.springTargetPosition};
    hinge.breakForce = BreakForce;
    hinge.breakTorque = Joint::Unbreakable;
    hinge.SetConnectedBody(parentBody_.Get());
    hinge_ = hinge;
    // Kept in the parent's space so that Update can follow the spot as the vehicle moves.
    onStartJointPos_ = Object().Parent()->InverseTransformPoint(Object().TransformPoint(joint.hingeAnchor));
}

void DetachableObject::Update(float deltaTime) {
    if (!isLoose_ || isDetached_) return;
    if (!std::exchange(childsIsDestroyed_, true)) {
        for (const Ref<DamageableObject>& child : DestroyableChilds) {
            if (child) child->Kill();
        }
    }
    if (!hinge_ || !chosenJoint_) return Detach();  // the hinge broke, or there was none to hang on
    const Vec3 place = Object().Parent()->TransformPoint(onStartJointPos_);
    // Both sides are squared: an offset of 0.3 m on two axes gives 0.18 and holds, while 0.4 m
    // gives 0.32, above 0.25, and tears.
    if (SquaredLength(Object().TransformPoint(chosenJoint_->hingeAnchor) - place) > TearDistance * TearDistance) {
        return Detach();
    }
    if (chosenJoint_->UseDetachSpeed) TearByWind(deltaTime);
}

void DetachableObject::TearByWind(float deltaTime) {
    const PartJoint& joint = *chosenJoint_;
    const float speed = vehicle_ ? vehicle_->CurrentSpeed() : 0;
    // A speed of 10 against 25 gives a share of 0.4; with springForce 0 and springForceMaxSpeed
    // 400 the spring gets 160. Beyond maxDetachSpeed the share stays at 1, and the test keeps a
    // zero out of the division.
    const float share = joint.maxDetachSpeed > 0 ? Clamp01(speed / joint.maxDetachSpeed) : 0;
    const bool headwind = (vehicle_ ? vehicle_->VehicleDirection() : 0) * joint.carDirection >= 0;
    hinge_->useSpring = true;
    hinge_->spring.spring = joint.springForce + share * (joint.springForceMaxSpeed - joint.springForce);
    hinge_->spring.targetPosition = headwind ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition;
    // The time has to run without a break: slowing down or changing direction starts it again from
    // 0.
    detachTimer_ = speed > joint.maxDetachSpeed && headwind ? detachTimer_ + deltaTime : 0;
    if (detachTimer_ >= joint.DetachTime) Detach();
}

void DetachableObject::Detach() {
    SetEnabled(false);
    isDetached_ = true;
    if (hinge_) {
        hinge_->Destroy();
        // Reached when the part is torn from a hinge that still held; if the hinge broke by
        // itself, the part keeps its full speed.
        if (rb_) rb_->SetVelocity(rb_->Velocity() * 0.5f);
    }
    for (const ColliderState& state : CollidersWithState) {
        if (state.collider) state.collider->SetEnabled(true);
    }
    // MakeLoose has already taken the part off its parent if there was no vehicle body.
    if (Object().Parent() == initialParent_.Get()) Object().Detach();
    SafeInvoke(OnDetachAction);
}

void DetachableObject::OnCollisionEnter(const Collision& collision) {
    PassOn(collision, false);
}

void DetachableObject::OnCollisionStay(const Collision& collision) {
    PassOn(collision, true);
}

// While it is fixed, the vehicle hears its contacts itself.
void DetachableObject::PassOn(const Collision& collision, bool goesOn) {
    if (isLoose_ && !isDetached_ && damageController_) damageController_->OnVehicleCollision(collision, goesOn);
}

void DetachableObject::RestoreObject() {
    if (hinge_) hinge_->Destroy();
    if (rb_ && addedBody_) rb_->Destroy();
    rb_ = nullptr;
    addedBody_ = false;
    SceneObject& object = Object();
    // The recorded position and rotation are relative to this parent, so it has to be back first.
    if (initialParent_ && object.Parent() != initialParent_.Get()) object.SetParent(*initialParent_);
    object.SetLocalPosition(initialPos_);
    object.SetLocalRotation(initialRot_);
    for (const ColliderState& state : CollidersWithState) {
        if (state.collider) state.collider->SetEnabled(state.enabled);
    }
    chosenJoint_ = nullptr;
    looseHealth_ = LooseForce;
    detachTimer_ = 0;
    isLoose_ = isDetached_ = childsIsDestroyed_ = false;
    SetEnabled(true);
}

}  // namespace Vantor
