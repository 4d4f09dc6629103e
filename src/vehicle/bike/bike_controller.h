#pragma once

#include "engine/core/curve.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace Vantor {

// A motorcycle's wheel: its model only spins.
class BikeWheel : public Wheel {
public:
    void Start() override;
    void LateUpdate(float deltaTime) override;
    void MoveObject(engine::Vec3 offset) override;
    void RestoreObject() override;

    engine::Vec3 StartLocalPos() const { return startLocalPos_; }

private:
    engine::Vec3 startLocalPos_{0};
};

// A car on two wheels, the front one first. It leans into turns, is balanced in the air with the pitch input, moves
// its centre of mass as the rider leans, and crashes on a hard impact or when pushed backward too fast.
class BikeController : public CarController {
public:
    struct BikeConfig {
        engine::Curve SpeedRollAngle;               // degrees of lean into a full turn, by m/s
        engine::Curve RollAngualrLimit;             // rad/s of roll by degrees off the wanted lean
        float WheelOffsetInMaxRoll = 0.1f;          // m sideways at a lean of 90 degrees
        float MaxHeightDiffWheelsForChangeCom = 1;  // m
        float MaxPitchAngularInAir = 2;             // rad/s per second
        float MaxYawAngularInAir = 2;               // rad/s per second
        float MaxReverseSpeedForCrash = 5;          // m/s
        float MaxSqrGForceForCrash = 100;           // (m/s)^2 of change in one step
        float TargetReverseSpeed = 3;               // m/s
    };

    BikeConfig Bike;
    engine::Ref<engine::SceneObject> Handlebar;
    engine::Ref<engine::SceneObject> FrontFork;  // its origin rides on the front hub
    engine::Ref<engine::SceneObject> RearForkParent;
    engine::Ref<engine::SceneObject> RearFork;
    engine::Ref<engine::SceneObject> FrontComPosition;
    engine::Ref<engine::SceneObject> RearComPosition;

    engine::Event<> OnCrashAction;

    void Awake() override;
    void FixedUpdate(float step) override;
    void LateUpdate(float deltaTime) override;
    void ResetVehicle() override;

    bool InCrash() const { return inCrash_; }
    Wheel& FrontWheel() const { return *Wheels[0]; }
    Wheel& RearWheel() const { return *Wheels[1]; }
    // Degrees about the forward axis between the ground's normal and the bike's up; positive leans left.
    float CurrentRoll() const { return currentRoll_; }

private:
    void Crash();
    engine::Vec3 GroundNormal() const;
    void ShiftCenterOfMass(const ICarControl& control, float& pitchHelp, float& yawHelp, float step);
    void Reverse(float step);
    void Roll(float target, float pitchHelp, float yawHelp);

    engine::Quat handlebarAwakeRotation_ = engine::NoRotation;
    engine::Vec3 frontForkAwakePosition_{0};
    engine::Quat rearForkAwakeLookRotation_ = engine::NoRotation;  // toward the rear hub, in the bike's axes
    engine::Quat rearForkParentAwakeRotation_ = engine::NoRotation;
    engine::Vec3 prevVelocity_{0};  // local
    float currentRoll_ = 0;
    bool inCrash_ = false;
};

}  // namespace Vantor
