#pragma once

#include <vector>

#include "engine/physics/physics_wheel.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/ground/ground_config.h"
#include "vehicle/vehicle_controller.h"

namespace Vantor {

// Passes a vehicle's commands to the physics wheel on its object, measures what that does and moves the wheel's model.
class Wheel : public MoveableDO {
public:
    float SteerPercent = 0;  // its share of the steer angle; negative steers against it
    bool DriveWheel = false;
    float MaxBrakeTorque = 0;  // N m
    bool HandBrakeWheel = false;
    engine::Ref<engine::SceneObject> WheelView;  // a child of this object
    engine::Ref<engine::SceneObject> WheelHub;   // optional: follows the model without spinning
    float MaxVisualDamageAngle = 5;              // degrees
    float AntiRollBar = 0;
    engine::Ref<Wheel> AntiRollWheel;   // the other wheel of the axle
    float MaxSuspensionWheelAngle = 0;  // degrees of camber over the whole travel
    bool DependentSuspension = false;   // a rigid axle
    float BrakeSpeed = 2;               // 1/s, at which the brake builds up
    bool StopEmitFX = false;

    int Order() const override { return StepOrder::Wheels; }
    void Awake() override;
    void FixedUpdate(float step) override;
    void LateUpdate(float deltaTime) override;

    // Only a drive wheel takes it, unless it is forced.
    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    // As a share of MaxBrakeTorque.
    void SetBrakeTorque(float brakeTorque);
    void SetHandBrake(bool handBrake);
    void SetSteerAngle(float steerAngle);

    // Damage tilts the model; death lets it roll away, and a restore puts it back.
    void SetDamage(float damage) override;
    void RestoreObject() override;

    // Both hold from creation on.
    engine::PhysicsWheel& PhysicsWheel() const { return *physicsWheel_; }
    VehicleController& Vehicle() const { return *vehicle_; }

    float RPM() const { return physicsWheel_->Rpm(); }
    float Radius() const { return physicsWheel_->radius; }
    bool IsGrounded() const { return !IsDead() && physicsWheel_->IsGrounded(); }
    bool IsSteeringWheel() const { return !engine::Approximately(SteerPercent, 0); }
    // N m, as commanded; the physics wheel's builds up toward it.
    float CurrentBrakeTorque() const { return currentBrakeTorque_; }

    // The slips are smoothed and never negative. A normalised slip of 1 is the peak of the tyre's grip.
    float CurrentForwardSlip() const { return slip_.forward; }
    float CurrentSidewaysSlip() const { return slip_.sideways; }
    float CurrentMaxSlip() const { return glm::max(slip_.forward, slip_.sideways); }
    float ForwardSlipNormalized() const { return slip_.forwardNormalized; }
    float SidewaysSlipNormalized() const { return slip_.sidewaysNormalized; }
    float SlipNormalized() const { return glm::max(slip_.forwardNormalized, slip_.sidewaysNormalized); }
    bool HasForwardSlip() const { return slip_.forward > physicsWheel_->forwardFriction.asymptoteSlip; }
    bool HasSideSlip() const { return slip_.sideways > physicsWheel_->sidewaysFriction.asymptoteSlip; }
    // 0..1
    float WheelTemperature() const { return temperature_; }

    // 0 is fully extended and 1 fully compressed.
    float SuspensionPos() const { return suspensionPos_; }
    float PrevSuspensionPos() const { return prevSuspensionPos_; }
    float SuspensionPosDiff() const { return suspensionPos_ - prevSuspensionPos_; }

    // The last ground contact; it outlasts a jump.
    const engine::WheelHit& Hit() const { return hit_; }
    engine::Vec3 HitPoint() const { return hit_.point; }
    const GroundConfig& CurrentGroundConfig() const { return *ground_; }

    // The hub, in the world and in this object's space.
    engine::Vec3 Position() const { return physicsWheel_->WorldPose().position; }
    engine::Quat Rotation() const { return physicsWheel_->WorldPose().rotation; }
    engine::Vec3 LocalPosition() const { return physicsWheel_->LocalPose().position; }
    engine::Vec3 LocalPositionOnAwake() const { return InitialPos(); }

protected:
    void DoDeath() override;

    struct ViewChild {
        engine::Ref<engine::SceneObject> object;
        engine::Quat initialRotation;
    };

    void ClearContact();
    // Turns the model on by one frame, and gives its rotation about the axle.
    engine::Quat Spin(float deltaTime);

    // The model as it was at creation, for repairs.
    std::vector<ViewChild> viewChilds_;
    engine::Ref<engine::SceneObject> initialParent_;
    engine::Vec3 viewInitialPos_{0};
    engine::Quat viewInitialRot_ = engine::NoRotation;

private:
    struct Slip {
        float forward = 0;
        float sideways = 0;
        float forwardNormalized = 0;
        float sidewaysNormalized = 0;
    };

    void RememberView();
    void OnResetAction();
    void MeasureContact(const engine::WheelHit& hit);
    float MeasureSuspension() const;
    void AdaptGrip();
    void RampBrake(float step);
    void ResistRoll();
    float Camber() const;

    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::PhysicsWheel> physicsWheel_;
    engine::WheelHit hit_;
    SharedGroundConfig ground_;
    Slip slip_;
    float suspensionPos_ = 0;
    float prevSuspensionPos_ = 0;
    float temperature_ = 0;
    float currentBrakeTorque_ = 0;
    float currentRotateAngle_ = 0;  // degrees
};

}  // namespace Vantor
