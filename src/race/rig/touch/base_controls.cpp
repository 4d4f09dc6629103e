/*
 * Connects the shared touch buttons to the car input, which gets 1 or true when a button is
 * engaged and 0 or false when it is let go.
 */
#include "race/rig/touch/base_controls.h"

#include "race/rig/car_controller_input.h"
#include "race/rig/touch/button_custom.h"

void BaseControls::Init(CarControllerInput& userInput) {
    userInput_ = userInput;
    CarControllerInput* input = &userInput;
    // The input owns these subscriptions, so they end with it and the captured pointer is not used
    // afterwards. Buttons hidden while held still send their release, which resets the value.
    AccelerationBtn->OnPointerDownAction.Subscribe(input, [input] { input->SetAcceleration(1); });
    AccelerationBtn->OnPointerUpAction.Subscribe(input, [input] { input->SetAcceleration(0); });
    BrakeReverseBtn->OnPointerDownAction.Subscribe(input, [input] { input->SetBrakeReverse(1); });
    BrakeReverseBtn->OnPointerUpAction.Subscribe(input, [input] { input->SetBrakeReverse(0); });
    HandBrakeBtn->OnPointerEnterAction.Subscribe(input, [input] { input->SetHandBrake(true); });
    HandBrakeBtn->OnPointerExitAction.Subscribe(input, [input] { input->SetHandBrake(false); });
    BoostBtn->OnPointerEnterAction.Subscribe(input, [input] { input->SetBoost(true); });
    BoostBtn->OnPointerExitAction.Subscribe(input, [input] { input->SetBoost(false); });
}
