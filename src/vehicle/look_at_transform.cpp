/*
 * Turns the object towards its target in LateUpdate, working in the parent's axes, so a parent is
 * required; without a target the rotation stays.
 */
#include "vehicle/look_at_transform.h"

using namespace engine;

namespace Vantor {

void LookAtTransform::LateUpdate(float) {
    if (!TargetTransform) return;
    const Vec3 toTarget =
        Object().Parent()->InverseTransformDirection(TargetTransform->Position() - Object().Position());
    Object().SetLocalRotation(LookRotation(toTarget + LocalPositionOffset) * Euler(RotationOffset));
}

}  // namespace Vantor
