#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace Vantor {

struct EngineConfig {
    float MaxMotorTorque = 150;             // N m, for the whole car
    engine::Curve MotorTorqueFromRpmCurve;  // torque factor by thousands of rpm
    float MaxRPM = 7000;
    float MinRPM = 700;
    float RPMEngineToRPMWheelsFast = 15;  // 1/s, revving up under throttle
    float RPMEngineToRPMWheelsSlow = 4;   // 1/s
    float SpeedLimit = 0;                 // m/s; 0 or less is none

    float CutOffRPM = 6800;
    float TargetCutOffRPM = 6400;  // where the limiter pulls the engine down to
    float CutOffTime = 0.1f;       // s

    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3;        // 1/s
    float TurboDecreaseSpeed = 10;       // 1/s
    float TurboAdditionalTorque = 0.2f;  // share added at full pressure

    bool EnableBoost = false;
    float BoostAmount = 2;           // s of nitrous
    float BoostAdditionalPower = 1;  // share added while it fires

    float ProbabilityBackfire = 0.2f;  // per cut-off and per up-shift
    float RPMToNextGear = 6500;
    float RPMToPrevGearDiff = 500;
};

struct SteerConfig {
    float MaxSteerAngle = 25;  // degrees
    bool EnableSteerLimit = true;
    engine::Curve SteerLimitCurve;  // steering scale by m/s
    // Degrees a second, by the degrees between the wheels and the direction of travel.
    engine::Curve SteerChangeSpeedToVelocity;
    engine::Curve SteerChangeSpeedFromVelocity;

    float MaxVelocityAngleForHelp = 120;  // degrees
    float MinSpeedForHelp = 1.5f;         // m/s
    float HelpDriftIntensity = 0.8f;      // counter-steer per degree of slide
    // Yaw acceleration in rad/s^2, by the yaw rate in rad/s.
    engine::Curve HandBrakeAngularHelpCurve;
    engine::Curve DriftResistanceCurve;
    float MaxSpeedForMaxAngularHelp = 20;  // m/s
    float DriftLimitAngle = 0;             // degrees; 0 is none

    float ABS = 0;  // 0..1; 0 is none
    float TCS = 0;  // 0..1; 0 is none
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;    // s without drive
    float ChangeDownGearTime = 0.2f;  // s
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;  // first gear first
    float MainRatio = 0;
    bool HasRGear = true;
    float ReversGearRatio = 0;  // positive
};

}  // namespace Vantor
