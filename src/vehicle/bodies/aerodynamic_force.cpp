/*
 * Pushes the parent vehicle at this object's position, along the object's own axes. The force
 * grows in proportion to speed, half of it at half of MaxSpeed, and stays at its full value beyond
 * that.
 */
#include "vehicle/bodies/aerodynamic_force.h"

#include "engine/core/log.h"
#include "vehicle/vehicle_controller.h"

using namespace engine;

namespace Vantor {

void AerodynamicForce::Awake() {
    vehicle_ = Object().GetInParents<VehicleController>();
    if (vehicle_) return;
    LogError("VehicleController not found");
    Destroy();
}

void AerodynamicForce::FixedUpdate(float) {
    if (!vehicle_) return;
    const Vec3 force = Object().TransformDirection({0, MaxUpForce, MaxForvardForce});
    vehicle_->RB().AddForceAtPosition(force * Clamp01(vehicle_->CurrentSpeed() / MaxSpeed), Object().Position());
}

}  // namespace Vantor
