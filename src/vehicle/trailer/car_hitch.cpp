// The car's side of a trailer hitch.
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/extentions.h"
#include "vehicle/trailer/trailer_controller.h"

using namespace engine;

namespace Vantor {

using ActionExtentions::SafeInvoke;

// Tracks the trailer whose connector the car is touching and hitches or unhitches it on request,
// with ConnectVehicle doing the work on the trailer's side.
void CarController::OnTriggerEnter(Collider& other) {
    if (!MaskExtentions::LayerInMask(TrailerConnectorMask, other.Object().layer)) return;
    const RigidBody* body = other.Body();
    if (!body) return;
    canConnectTrailer_ = true;
    nearestTrailer_ = body->Object().Get<TrailerController>();
}

void CarController::OnTriggerExit(Collider& other) {
    // While hitched, leaving the trigger is ignored, so nearestTrailer_ survives and the same
    // trailer can be hitched again after release.
    if (connectedTrailer_ || !MaskExtentions::LayerInMask(TrailerConnectorMask, other.Object().layer)) return;
    nearestTrailer_ = nullptr;
    canConnectTrailer_ = false;
}

void CarController::TryConnectDisconnectTrailer() {
    if (!connectedTrailer_ && !nearestTrailer_) return;
    if (connectedTrailer_) {
        connectedTrailer_->ConnectVehicle(nullptr);
        connectedTrailer_ = nullptr;
    } else {
        connectedTrailer_ = nearestTrailer_;
        connectedTrailer_->ConnectVehicle(this);
    }
    // Raised for both hitching and unhitching; listeners have to look at the state to tell which.
    SafeInvoke(OnConnectTrailer);
}

}  // namespace Vantor
