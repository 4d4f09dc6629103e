#pragma once

#include <string>

#include "engine/scene/scene_object.h"

// One view of the race camera. Angles are in degrees and rates per second.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    bool CheckObstacles = false;
    float LookingBackLimitAngle = 170;  // from the seat
    float LookingBackXOffset = 0.15f;   // m that the head leans out at that limit

    // Where the camera sits for the smallest and the largest vehicle, relative to its middle. Init consumes them.
    engine::Ref<engine::SceneObject> MinCameraLocalPosition;
    engine::Ref<engine::SceneObject> MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5;   // m
    float MaxTargetVehicleSize = 40;  // m
    float VelocityMultiplier = 0;     // m that the camera runs ahead at 100 m/s

    bool EnableGForceOffset = false;
    // Metres of lean for each m/s gained or lost in a physics step.
    float AccelerationGForceMultiplier = 20;
    float BrakeGForceMultiplier = 10;
    float GForceLerp = 0.01f;  // per physics step

    bool EnableRotation = false;
    bool OnlyYRotation = false;
    float MinVerticalAngle = -15;
    float MaxVerticalAngle = 40;
    float SetRotationSpeed = 5;
    float AdditionalRotationMultiplier = 0.5f;  // the share of a slide that the view follows

    float StandardFOV = 60;
    float BoostFOV = 75;
    float SpeedFOVOffset = 30;  // at 100 m/s
    float ChangeFovSpeed = 5;
    float SplitScreenFOVMultiplayer = 0.66f;

    bool EnableShake = true;
    engine::Vec2 ShakeCameraRadius{0.08f};  // m
    float ShakeSpeed = 1;                   // m/s
    float MinSpeedForStartShake = 15;       // m/s
    float MaxSpeedForMaxShake = 60;         // m/s

    // The anchors' poses, from Init on.
    engine::Vec3 GetMinLocalPosition{0};
    engine::Quat GetMinLocalRotation = engine::NoRotation;
    engine::Vec3 GetMaxLocalPosition{0};
    engine::Quat GetMaxLocalRotation = engine::NoRotation;

    void Init();
    engine::Vec3 GetLocalPosition(float vehicleSize) const;
    engine::Quat GetLocalRotation(float vehicleSize) const;
};
