/*
 * A scheme that takes its steering from a SteerWheelUI, which must be assigned before Init.
 */
#pragma once

#include "race/rig/touch/base_controls.h"

class SteerWheelUI;

// Steers with an on-screen wheel.
class SteerWheelControls : public BaseControls {
public:
    engine::Ref<::SteerWheelUI> SteerWheelUI;

    void Init(CarControllerInput& userInput) override;
    void Update(float deltaTime) override;
};
