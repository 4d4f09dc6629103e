#include "engine/physics/physics_wheel.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float LeastGroundCosine = 0.3f;  // a surface more oblique to the wheel than this is a wall

}  // namespace

void PhysicsWheel::OnEnable() {
    Service<Physics>().Add(*this);
}

void PhysicsWheel::OnDisable() {
    Service<Physics>().Remove(*this);
    grounded_ = false;
    offset_ = spin_ = 0;
}

RigidPose PhysicsWheel::LocalPose() const {
    const float belowCenter = std::max(suspension.distance / 2 - offset_, 0.0f);
    return {center - UpAxis * belowCenter, AngleAxis(steerAngle, UpAxis)};
}

RigidPose PhysicsWheel::WorldPose() const {
    return RigidPose{Object().Position(), Object().Rotation()} * LocalPose();
}

// From the top of the fully compressed wheel to the bottom of the fully extended one.
Ray PhysicsWheel::GroundRay() const {
    const Vec3 up = Object().Up();
    return {Object().TransformPoint(center) + up * radius, -up, 2 * radius + suspension.distance};
}

void PhysicsWheel::Touch(const RaycastHit& ground) {
    grounded_ = ground.collider && glm::dot(ground.normal, Object().Up()) > LeastGroundCosine;
    if (!grounded_) {
        offset_ = -suspension.distance / 2;
        return;
    }
    offset_ = 2 * radius + suspension.distance / 2 - ground.distance;
    if (hit_.collider != ground.collider) hit_.collider = ground.collider;
    hit_.point = ground.point;
    hit_.normal = ground.normal;
    groundVelocity_ = ground.body ? ground.body->PointVelocity(ground.point) : Vec3(0);
}

}  // namespace engine
