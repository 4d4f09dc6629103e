#pragma once

#include <vector>

#include "engine/core/event.h"
#include "race/rig/initialize_player.h"
#include "vehicle/car/car_control.h"

// The root of the rig through which the player drives one car: input, camera, dashboard and touch controls.
class PlayerController : public InitializePlayer, public Vantor::IPlayerRig {
public:
    // The rig created last.
    static inline engine::Ref<PlayerController> Instance;

    // Bound and released with the rig, in this order.
    std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
    // The player hears the race from the car.
    bool NeedAddAudiolistinerToCar = true;

    engine::Event<Vantor::CarController*> OnExitAction;

    // A new rig is unbound, in the active scene, and made from this device's template in the vehicle settings.
    static PlayerController& GetOrCreatePlayerController(engine::World& world);

    // A rig that cannot bind destroys its object.
    bool Initialize(Vantor::VehicleController* vehicle) override;
    void Uninitialize() override;

    void EnterInCar(Vantor::CarController& car) override;
    // Only from a car that was entered through EnterInCar.
    void ExitFromCar() override;
    bool CanExitFromCar() const { return canExitFromCar_; }

    void SetWorldPos(const engine::SceneObject& targetPoint);

    void Awake() override;
    void OnDestroy() override;

private:
    bool canExitFromCar_ = false;
};
