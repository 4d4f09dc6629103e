/*
 * Binds a part of the rig to a car and keeps its scene object switched on or off to match.
 */
#include "race/rig/initialize_player.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "race/game_controller.h"
#include "vehicle/car/car_controller.h"

using namespace engine;
using namespace Vantor;

Vantor::GameController* InitializePlayer::GameController() {
    return Vantor::GameController::Instance.Get();
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
    // The virtual call lets a derived part release its old car while Car() still returns it. It
    // also switches the object off, so SetActive(true) has to follow.
    if (isInitialized_) Uninitialize();
    Object().SetActive(true);
    vehicle_ = vehicle;
    // Gives null for a null vehicle as well as for one that is no car, and both count as failure.
    car_ = dynamic_cast<CarController*>(vehicle);
    isInitialized_ = Car() != nullptr;
    if (!isInitialized_) LogError("Error initialize player: Car is null");
    return isInitialized_;
}

void InitializePlayer::Uninitialize() {
    vehicle_ = nullptr;
    car_ = nullptr;
    isInitialized_ = false;
    Object().SetActive(false);
}

void InitializePlayer::Start() {
    if (isInitialized_) return;
    if (TargetVehicle) {
        Initialize(TargetVehicle.Get());
    } else {
        Object().SetActive(false);
    }
}
