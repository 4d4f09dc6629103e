/*
 * Copies the on-screen wheel's position to the car's input on each Update; without an input it
 * does nothing.
 */
#include "race/rig/touch/steer_wheel_controls.h"

#include "race/rig/car_controller_input.h"
#include "race/rig/touch/steer_wheel_ui.h"

void SteerWheelControls::Init(CarControllerInput& userInput) {
    BaseControls::Init(userInput);
    SteerWheelUI->UserInput = userInput;
}

void SteerWheelControls::Update(float) {
    if (UserInput()) UserInput()->SetSteer(SteerWheelUI->HorizontalControl());
}
