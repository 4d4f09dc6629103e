/*
 * Runs the rig's life with a car. Binding goes through the base class first and then through the
 * listed parts, and releasing undoes the marks left on the car before the base class forgets it.
 * Binding a second car releases the first on the way, because the base calls the overridden
 * Uninitialize.
 */
#include "race/rig/player_controller.h"

#include "engine/scene/world.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle/sounds/vehicle_sfx.h"

using namespace engine;
using namespace Vantor;

PlayerController& PlayerController::GetOrCreatePlayerController(World& world) {
    // Counts on Awake having set Instance by the time Instantiate returns.
    if (!Instance) Instantiate(PlayerRigTemplate(world), world.Scenes().ActiveRoot());
    return *Instance;
}

bool PlayerController::Initialize(VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        Object().Destroy();
        return false;
    }
    for (const auto& part : InitializeObjects) part->Initialize(vehicle);
    vehicle->IsPlayerVehicle = true;
    if (NeedAddAudiolistinerToCar) {
        if (auto* sounds = vehicle->VehicleSFX()) sounds->AddStudioListiner();
    }
    return true;
}

void PlayerController::Uninitialize() {
    // Everything that needs Car() or Vehicle() stands above the base call, which clears both.
    if (Car() && NeedAddAudiolistinerToCar) {
        if (auto* sounds = Car()->VehicleSFX()) sounds->RemoveStudioListiner();
    }
    if (Car()) Car()->StopEngine();
    if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
    InitializePlayer::Uninitialize();
    for (const auto& part : InitializeObjects) part->Uninitialize();
}

void PlayerController::EnterInCar(CarController& car) {
    Initialize(&car);
    canExitFromCar_ = true;
}

void PlayerController::ExitFromCar() {
    if (!canExitFromCar_) return;
    // Kept because Uninitialize clears Car(), and the listeners are told which car was left.
    CarController* left = Car();
    Uninitialize();
    OnExitAction.Raise(left);
}

void PlayerController::SetWorldPos(const SceneObject& targetPoint) {
    Object().SetPose(targetPoint.Position(), targetPoint.Rotation());
}

void PlayerController::Awake() {
    Instance = this;
}

void PlayerController::OnDestroy() {
    // A car that is still bound would otherwise stay marked as the player's.
    if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
}
