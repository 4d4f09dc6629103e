#pragma once

#include "vehicle/car/car_controller.h"

// The steering that points the wheels along a slide; 1 is a quarter turn. None at a crawl, backward or without a car.
inline float CounterSteer(const Vantor::CarController* car) {
    const bool rollsForward = car && car->VehicleDirection() != -1 && car->CurrentSpeed() > 1;
    return rollsForward ? car->VelocityAngle() / 90 : 0;
}
