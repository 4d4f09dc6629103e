#pragma once

namespace Vantor {

struct BaseAIConfig {
    float MaxSpeed = 80;  // m/s
    float MinSpeed = 6;   // m/s
    float SetSteerAngleMultiplayer = 2;
    float OffsetToTargetPoint = 5;             // m ahead, to steer at
    float SpeedFactorToTargetPoint = 0.5f;     // and as many seconds of travel more
    float OffsetTurnPrediction = 11;           // m ahead, to judge the bend by
    float SpeedFactorToTurnPrediction = 0.6f;  // s
    float LookAngleSppedFactor = 30;           // degrees of bend that slow the car to MinSpeed
    float ReverseWaitTime = 2;                 // s stuck before it reacts
    float ReverseTime = 2;                     // s of backing out
    float BetweenReverseTimeForReset = 6;      // s; stuck again this soon, the car is reset
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f;                // 0 matches the speed of the car ahead, 1 ignores it
    float ObstacleHitDistance = 15;             // m
    float HitPointHeight = 0.5f;                // m
    float ChangeHorizontalOffsetSpeed = 3;      // m/s
    float OffsetForMainHitPoints = 0.7f;        // m beyond the car's side
    float OffsetForMainHitDirections = 0.8f;    // how far the front side probes lean inward
    float OffsetForAdditionalHitPoints = 1.2f;  // m beyond the car's side
    float MainHitDellayTime = 0.4f;             // s between two passes of the front probes
    float AdditionalHitDellayTime = 0.6f;       // s, of the rear ones
};

struct BaseAIConfigAsset {
    virtual ~BaseAIConfigAsset() = default;

    BaseAIConfig AIConfig;
};

struct RaceAIConfigAsset : BaseAIConfigAsset {
    Vantor::RaceAIConfig RaceAIConfig;
};

}  // namespace Vantor
