#pragma once

#include "engine/scene/component.h"

namespace Vantor {
class CarController;
class GameController;
class VehicleController;
}  // namespace Vantor

// A part of the player's rig. It binds itself to one car, and its object is active while it is bound.
class InitializePlayer : public engine::Component {
public:
    // Bound at the first frame, unless the part has been bound before.
    engine::Ref<Vantor::VehicleController> TargetVehicle;

    // Both are none while the part is unbound.
    Vantor::VehicleController* Vehicle() const { return vehicle_.Get(); }
    Vantor::CarController* Car() const { return car_.Get(); }
    bool IsInitialized() const { return isInitialized_; }
    // The race's set-up; none outside a race.
    static Vantor::GameController* GameController();

    // Releases the car it had. False when the vehicle is no car.
    virtual bool Initialize(Vantor::VehicleController* vehicle);
    virtual void Uninitialize();

    void Start() override;

private:
    engine::Ref<Vantor::VehicleController> vehicle_;
    engine::Ref<Vantor::CarController> car_;
    bool isInitialized_ = false;
};
