/*
 * Acts on a rigid body found on the component's own object, either once to set its centre of mass
 * or in each physics step to move or turn it. Awake stores the body for the stepping components,
 * and their FixedUpdate does nothing while that reference is empty.
 */
#include "vehicle/bodies/body_drivers.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Vantor {
namespace {

RigidBody* BodyOrRemove(Component& component, std::string_view componentName) {
    auto* body = component.Object().Get<RigidBody>();
    if (!body) {
        LogError("[{}] {}: the rigid body is missing", component.Object().name, componentName);
        component.Destroy();
    }
    return body;
}

}  // namespace

void SetCOMRB::Awake() {
    if (RigidBody* body = BodyOrRemove(*this, "SetCOMRB")) body->SetCenterOfMass(ComPos);
}

void MoveRB::Awake() {
    body_ = BodyOrRemove(*this, "MoveRB");
    if (!body_) return;
    // Both ends are turned into world space once, so the path stays where it was when the parent
    // moves later.
    globalStartPosition_ = Object().Parent()->TransformPoint(StartPosition);
    globalEndPosition_ = Object().Parent()->TransformPoint(EndPosition);
    targetPosition_ = globalEndPosition_;
    Object().SetPosition(globalStartPosition_);
}

void MoveRB::FixedUpdate(float step) {
    if (!body_) return;
    // The tolerance is a squared distance, so the body turns back within 0.00001 m of an end.
    if (SquaredLength(body_->Position() - targetPosition_) < 1e-10f) {
        targetPosition_ = targetPosition_ == globalStartPosition_ ? globalEndPosition_ : globalStartPosition_;
    }
    const Vec3 next = MoveTowards(body_->Position(), targetPosition_, Speed * step);
    if (UseRBMovePosition) {
        body_->MovePosition(next);
    } else {
        Object().SetPosition(next);
    }
}

void RotateRB::Awake() {
    body_ = BodyOrRemove(*this, "RotateRB");
}

void RotateRB::FixedUpdate(float step) {
    // Multiplying on the right applies the turn in the body's own frame; on the left it would be
    // about the world's axes.
    if (body_) body_->MoveRotation(body_->Rotation() * Euler(RotateVelocity * step));
}

}  // namespace Vantor
