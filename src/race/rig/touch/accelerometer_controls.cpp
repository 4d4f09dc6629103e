/*
 * Turns the device's sideways tilt into steering, adds counter-steer, and hands the smoothed sum
 * to the car input. The sensor is switched on and off with the component.
 */
#include "race/rig/touch/accelerometer_controls.h"

#include <algorithm>

#include "engine/input/input.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/touch/counter_steer.h"

using namespace engine;

void AccelerometerControls::OnEnable() {
    Service<Input>().accelerometerEnabled = true;
}

void AccelerometerControls::OnDisable() {
    Service<Input>().accelerometerEnabled = false;
}

void AccelerometerControls::OnApplicationFocus(bool focused) {
    if (focused && IsRunning()) OnEnable();
}

void AccelerometerControls::Update(float deltaTime) {
    if (!UserInput()) return;
    const Vantor::CarController* car = UserInput()->Car();
    // A slide of 45 degrees adds 0.5; with the handbrake on nothing is added.
    const float help = car && !car->InHandBrake() ? CounterSteer(car) : 0;
    const float target = std::clamp(TiltSteering() + help, -1.0f, 1.0f);
    horizontalAxis_ = Lerp(horizontalAxis_, target, AccelerometerLerpSpeed * deltaTime);
    UserInput()->SetSteer(horizontalAxis_);
}

float AccelerometerControls::TiltSteering() const {
    const float tilt = Service<Input>().Acceleration().x * 90;  // degrees, near enough
    // With the defaults, x = 0.5 gives 45 degrees and (45 - 5) / 45 = 0.89. Inside the dead zone
    // the quotient is negative and clamps to 0.
    return Sign(tilt) * Clamp01((std::abs(tilt) - DeadZone) / MaxAngle);
}
