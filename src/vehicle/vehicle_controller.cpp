/*
 * Keeps the state that anything driving on wheels shares: bounds, speed, slide angle, ground
 * contact and visibility. On waking it measures the renderers and puts an AI detection trigger
 * around the result. Each physics step then refreshes the motion figures from the rigid body and
 * the wheels, and the speed and direction getters work from what that step stored. Collisions and
 * resets go out as events, and the wheels use the latter to stop spinning.
 */
#include "vehicle/vehicle_controller.h"

#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/settings.h"
#include "vehicle/sounds/vehicle_sfx.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float VisibilityInterval = 0.5f;  // s
constexpr float ResetHeight = 2;            // m
constexpr float StandingSpeed = 1;          // m/s
constexpr float LeastSlideSpeed = 0.1f;     // m/s

}  // namespace

using ActionExtentions::SafeInvoke;

// Looked up on the first call and kept, so it works before Awake has run. The object must hold a
// rigid body.
RigidBody& VehicleController::RB() const {
    if (!body_) body_ = Object().Get<RigidBody>();
    return *body_;
}

void VehicleController::Awake() {
    if (COM) RB().SetCenterOfMass(COM->LocalPosition());
    // The detection volume takes its centre and size from the bounds, so they have to be measured
    // first.
    MeasureBounds();
    AddDetectionVolume();
}

void VehicleController::MeasureBounds() {
    const Mat4 toVehicle = glm::inverse(Object().WorldMatrix());
    MeshRenderer* largest = nullptr;
    float largestSize = 0;
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        // Each box is brought into the vehicle's own space, so the bounds don't depend on where
        // the vehicle stands or how it is turned.
        const auto box = renderer->GetMesh().GetBounds().Transformed(toVehicle * renderer->Object().WorldMatrix());
        if (!largest) bounds_ = box;
        bounds_.Encapsulate(box);
        if (const float size = SquaredLength(box.Size()); !largest || size > largestSize) {
            largest = renderer;
            largestSize = size;
        }
    }
    // Views that are already set are kept; the renderer with the longest box diagonal is only a
    // fallback.
    if (BaseViews.empty() && largest) BaseViews = {largest};
}

void VehicleController::AddDetectionVolume() {
    SceneObject& object = Object().AddChild("Collider for AI detection");
    object.layer = B::GameSettings(GetWorld()).LayerForAiDetection;
    auto& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.center = bounds_.Center();
    volume.size = bounds_.Size();
}

void VehicleController::FixedUpdate(float) {
    const Vec3 velocity = RB().Velocity();
    const Vec3 level = VectorExtentions::ZeroHeight(Object().InverseTransformDirection(velocity));
    const bool moves = SquaredLength(level) > LeastSlideSpeed * LeastSlideSpeed;
    currentSpeed_ = glm::length(velocity);
    // Sideways over forward speed gives the angle: a local velocity of (1, 0, 1) is 45 degrees,
    // (0, 0, -5) is 180. At 0.1 m/s or less on the level it is 0, since so slow a drift has no
    // useful direction.
    prevVelocityAngle_ = std::exchange(velocityAngle_, moves ? std::atan2(level.x, level.z) * RadiansToDegrees : 0);
    isGrounded_ = std::ranges::any_of(Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

Vantor::VehicleSFX* VehicleController::VehicleSFX() const {
    // While nothing is found, each call searches again, so a component added later is still picked
    // up.
    if (!sfx_) sfx_ = Object().GetInChildren<Vantor::VehicleSFX>(Search::IncludeInactive);
    return sfx_.Get();
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
    SafeInvoke(CollisionAction, *this, collision);
}

void VehicleController::OnCollisionStay(const Collision& collision) {
    SafeInvoke(CollisionStayAction, *this, collision);
}

void VehicleController::ResetVehicle() {
    SafeInvoke(BeforeResetVehicleAction);
    RigidBody& body = RB();
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    // Only the heading is kept; pitch and roll are dropped.
    Object().SetPose(body.Position() + UpAxis * ResetHeight, AngleAxis(Yaw(body.Rotation()), UpAxis));
    SafeInvoke(AfterResetVehicleAction);
}

void VehicleController::RestoreVehicle() {
    auto* damage = Object().GetInChildren<VehicleDamageController>(Search::IncludeInactive);
    if (!damage) return LogError("VehicleDamageController component not found");
    damage->RestoreCar();
}

float VehicleController::Size() const {
    const Vec3 size = bounds_.Size();
    return std::max({size.x, size.y, size.z});
}

bool VehicleController::VehicleIsVisible() {
    const double now = Time().Now();
    // Wheels ask in each LateUpdate, so one answer serves them all until it is more than half a
    // second old.
    if (!lastCheckVisibleTime_ || now - *lastCheckVisibleTime_ > VisibilityInterval) {
        lastCheckVisibleTime_ = now;
        isVisible_ = std::ranges::any_of(BaseViews, [](const auto& view) { return view && view->IsVisible(); });
    }
    return isVisible_;
}

float VehicleController::SpeedInHour() const {
    const bool metric = B::GameSettings(GetWorld()).EnumMeasurementSystem == MeasurementSystem::KM;
    return currentSpeed_ * (metric ? C::KPHMult : C::MPHMult);
}

int VehicleController::VehicleDirection() const {
    if (currentSpeed_ < StandingSpeed) return 0;
    // A slide of exactly 90 degrees counts as backward.
    return std::abs(velocityAngle_) < 90 ? 1 : -1;
}

}  // namespace Vantor
