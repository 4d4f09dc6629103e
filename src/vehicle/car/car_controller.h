#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "vehicle/car/car_config.h"
#include "vehicle/car/car_control.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/vehicle_controller.h"

namespace Vantor {

class TrailerController;

// Turns a control source's inputs into engine speed, gears, and torque, brake and steer angle on the wheels.
// Gears are -1 for reverse, 0 for neutral and 1 upward for the forward ones.
class CarController : public VehicleController {
public:
    using EngineConfig = Vantor::EngineConfig;
    using SteerConfig = Vantor::SteerConfig;
    using GearboxConfig = Vantor::GearboxConfig;

    // The peak torque, the nitrous supply and the gear ratios are taken at creation.
    EngineConfig Engine;
    SteerConfig Steer;
    GearboxConfig Gearbox;
    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;                             // s of cranking
    engine::Ref<DamageableObject> EngineDamageableObject;       // optional
    engine::Ref<engine::SceneObject> SteerWheel;                // optional
    float SteerWheelMaxAngle = 0;                               // degrees at full lock
    bool BlockControl = false;                                  // every input reads as released
    engine::LayerMask TrailerConnectorMask;                     // the layers of trailers' hitch triggers
    engine::Ref<engine::SceneObject> TrailerConnectorPosition;  // the tow ball

    // With the cranking time.
    engine::Event<float> OnStartEngineAction;
    engine::Event<> OnStopEngineAction;
    engine::Event<> BackFireAction;
    // Time to shift: the limiter has cut for the first time in this gear.
    engine::Event<> OnCutOffTriggered;
    // With the new gear.
    engine::Event<int> OnChangeGearAction;
    // A trailer has been hitched or let go.
    engine::Event<> OnConnectTrailer;

    void Awake() override;
    void FixedUpdate(float step) override;
    void ResetVehicle() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Control

    // None once the source has been destroyed. Unless one is set, it is the first on the car's object at creation.
    ICarControl* CarControl() const { return controlOwner_ ? control_ : nullptr; }
    template <std::derived_from<engine::Tracked> Source>
    void SetCarControl(Source* source) {
        control_ = source;
        controlOwner_ = source;
    }
    void SetCarControl(std::nullptr_t) { controlOwner_ = nullptr; }
    bool InHandBrake() const;
    float HorizontalControl() const;
    // The pedals in effect this step, 0..1.
    float CurrentAcceleration() const { return currentAcceleration_; }
    float CurrentBrake() const { return currentBrake_; }

    // Hands the car to the player's rig, which is made if there is none.
    void EnterInCar();
    void ExitFromCar();

    // Engine

    void StartEngine();
    void StopEngine();
    bool EngineIsOn() const { return engineIsOn_; }
    float EngineRPM() const { return engineRpm_; }
    float TargetRPM() const { return targetRpm_; }
    float MinRPM() const { return Engine.MinRPM; }
    float MaxRPM() const { return Engine.MaxRPM; }
    // -1..1
    float EngineLoad() const { return engineLoad_; }
    // 0..1
    float EngineHealth() const { return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1; }
    bool InCutOff() const { return inCutOff_; }
    // The boost pressure, 0..1.
    float CurrentTurbo() const { return currentTurbo_; }
    // The seconds of nitrous left.
    float BoostAmount() const { return boostAmount_; }
    bool InBoost() const { return inBoost_; }
    // What traction control leaves of the torque, 0..1.
    float TCSMultiplayer() const { return tcsMultiplayer_; }
    // As a multiple of the peak torque.
    float CurrentMotorTorque() const;

    // Gearbox

    // Both are ignored during a shift.
    void NextGear();
    void PrevGear();
    int CurrentGear() const { return currentGear_; }
    // At once, with no shift time. A gear that the car does not have gives its nearest.
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return currentGear_ + 1; }
    bool InChangeGear() const { return changeGearTimer_ > 0; }

    // Trailer

    // A trailer's hitch is within reach.
    bool CanConnectTrailer() const { return canConnectTrailer_; }
    TrailerController* ConnectedTrailer() const { return connectedTrailer_.Get(); }
    TrailerController* NearestTrailer() const { return nearestTrailer_.Get(); }
    // Lets the hitched trailer go, or else hitches the one in reach.
    virtual void TryConnectDisconnectTrailer();

    // Brakes and steering

    bool ABSIsActive() const { return absIsActive_; }
    // Degrees, positive to the right.
    float CurrentSteerAngle() const { return currentSteerAngle_; }
    // The largest share of the steer angle that any wheel takes.
    float WheelMaxSteerAngle() const { return wheelMaxSteerAngle_; }

private:
    // The control source, unless it is blocked.
    const ICarControl* ActiveControl() const { return BlockControl ? nullptr : CarControl(); }
    void FindControl();
    void SortWheels();
    void StepBrakes();

    // car_engine.cpp
    engine::Task<> Crank();
    void StepEngine(float step);
    void StepStoppedEngine();
    void ReadPedals();
    float TractionControl() const;
    void ContinueCutOff(float step);
    float DriveWheelRpm() const;
    float UnclampedTargetRpm() const;
    void FollowTargetRpm(float step);
    void LimitRevs();
    void StepTurbo(float step);
    void StepNitrous(float step);
    void RollBackfire();

    // car_transmission.cpp
    void BuildGearRatios();
    int TopGear() const { return static_cast<int>(allGearsRatio_.size()) - 2; }
    float Ratio(int gear) const { return allGearsRatio_[gear + 1]; }
    bool InUnusableGear() const { return currentGear_ < 0 && !Gearbox.HasRGear; }
    bool ShiftsByItself() const { return Gearbox.AutomaticGearBox && IsLocalVehicle; }
    void StepTransmission(float step);
    void DriveTheWheels();
    bool ShouldShiftUp() const;
    bool ShouldShiftDown() const;
    bool ShouldReturnToNeutral() const;
    void ShiftAutomatically();

    // car_steering.cpp
    void StepSteering(float step);
    bool NeedsDriftHelp() const;
    void HelpAngularVelocity(float step);
    void HelpBurnoutTurn(float step);
    void TurnWheels(bool help, float step);
    void TurnSteerWheel();

    ICarControl* control_ = nullptr;
    engine::Ref<engine::Tracked> controlOwner_;
    std::vector<engine::Ref<Wheel>> driveWheels_;
    std::vector<engine::Ref<Wheel>> steeringWheels_;

    engine::TaskHandle crank_;
    bool engineIsOn_ = false;
    float engineRpm_ = 0;
    float targetRpm_ = 0;
    float engineLoad_ = 0;
    float maxMotorTorque_ = 0;  // N m for each drive wheel
    bool inCutOff_ = false;
    float cutOffTimer_ = 0;  // s
    int lastProcessedGear_ = 0;
    float currentAcceleration_ = 0;
    float currentBrake_ = 0;
    float currentTurbo_ = 0;
    float boostAmount_ = 0;
    bool inBoost_ = false;
    float tcsMultiplayer_ = 1;

    std::vector<float> allGearsRatio_;  // by gear index, with the final drive
    int currentGear_ = 0;
    float changeGearTimer_ = 0;  // s

    bool canConnectTrailer_ = false;
    engine::Ref<TrailerController> connectedTrailer_;
    engine::Ref<TrailerController> nearestTrailer_;

    bool absIsActive_ = false;
    float prevSteerAngle_ = 0;
    float currentSteerAngle_ = 0;
    float wheelMaxSteerAngle_ = 0;
    float steerWheelStartXAngle_ = 0;
};

}  // namespace Vantor
