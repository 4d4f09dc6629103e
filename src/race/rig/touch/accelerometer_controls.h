#pragma once

#include "race/rig/touch/base_controls.h"

// Steers by tilting the device.
class AccelerometerControls : public BaseControls {
public:
    float DeadZone = 5;                  // degrees
    float MaxAngle = 45;                 // degrees beyond the dead zone for full lock
    float AccelerometerLerpSpeed = 500;  // 1/s

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void Update(float deltaTime) override;

private:
    float TiltSteering() const;

    float horizontalAxis_ = 0;
};
