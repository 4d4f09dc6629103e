#pragma once

namespace Vantor {

class CarController;

// What drives a car. The car reads it in every physics step.
class ICarControl {
public:
    // The throttle, 0..1.
    virtual float Acceleration() const = 0;
    // The brake, 0..1. With an automatic gearbox in reverse the two pedals swap.
    virtual float BrakeReverse() const = 0;
    // The steering, -1..1, positive to the right.
    virtual float Horizontal() const = 0;
    virtual void SetHorizontal(float horizontal) = 0;
    // A rider's lean, positive forward.
    virtual float Pitch() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;

protected:
    ~ICarControl() = default;
};

// The root of the player's rig, as a car knows it.
class IPlayerRig {
public:
    virtual void EnterInCar(CarController& car) = 0;
    virtual void ExitFromCar() = 0;

protected:
    ~IPlayerRig() = default;
};

}  // namespace Vantor
