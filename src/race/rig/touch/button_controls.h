#pragma once

#include "race/rig/touch/base_controls.h"

// Steers with two buttons, and points the tutorial's player to the nitrous.
class ButtonControls : public BaseControls {
public:
    engine::Ref<ButtonCustom> LeftSteerBtn;
    engine::Ref<ButtonCustom> RightSteerBtn;

    void Init(CarControllerInput& userInput) override;

    // The pulse runs until the nitrous button is touched.
    void StartBoostButtonPulse();
    void StopBoostButtonPulse();

private:
    engine::TaskHandle boostPulseTween_;
};
