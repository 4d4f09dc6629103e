/*
 * Sets a car up and runs its physics step: engine, gearbox, brakes, steering, then the visible
 * steering wheel. The order matters, because StepEngine settles the pedals in effect that the
 * later stages read, and the gearbox and steering leave their results on the wheels. Entering and
 * leaving the car is passed on to the player's rig.
 */
#include "vehicle/car/car_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "vehicle/settings.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float BurnoutSpeed = 5;  // m/s

// The x of the rotation's Euler angles.
float Pitch(Quat rotation) {
    // The y of the turned forward axis is the sine of the climb, so 0.5 gives -30 degrees. The
    // clamp keeps a rounding error from taking asin out of its domain.
    return -std::asin(std::clamp((rotation * ForwardAxis).y, -1.0f, 1.0f)) * RadiansToDegrees;
}

// The normalised slip above which a brake is released.
float AbsSlipLimit(float strength) {
    // A strength of 1 releases above a slip of 1.6, and 0.5 above 2.2, so a stronger setting steps
    // in earlier.
    return 2.8f - 1.2f * strength;
}

}  // namespace

void CarController::Awake() {
    VehicleController::Awake();
    if (!CarControl()) FindControl();
    BuildGearRatios();
    SortWheels();
    // The drive wheels must be sorted by now. 150 N m over two of them is 75 each, and the floor
    // of 1 avoids dividing by zero in a car with none.
    maxMotorTorque_ = Engine.MaxMotorTorque / static_cast<float>(std::max<size_t>(driveWheels_.size(), 1));
    boostAmount_ = Engine.BoostAmount;
    if (StartEngineInAwake) {
        engineIsOn_ = true;
        engineRpm_ = MinRPM();
    }
    if (SteerWheel) steerWheelStartXAngle_ = Pitch(SteerWheel->LocalRotation());
}

void CarController::FindControl() {
    control_ = Object().Get<ICarControl>();
    // The same object is also held as Tracked, which is how CarControl notices that it is gone. A
    // source that is not Tracked leaves this empty and counts as none.
    controlOwner_ = dynamic_cast<Tracked*>(control_);
}

void CarController::SortWheels() {
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->DriveWheel) driveWheels_.push_back(wheel);
        if (wheel->IsSteeringWheel()) steeringWheels_.push_back(wheel);
        wheelMaxSteerAngle_ = std::max(wheelMaxSteerAngle_, std::abs(wheel->SteerPercent));
    }
}

void CarController::FixedUpdate(float step) {
    VehicleController::FixedUpdate(step);
    StepEngine(step);
    StepTransmission(step);
    StepBrakes();
    StepSteering(step);
    TurnSteerWheel();
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    engineRpm_ = MinRPM();
    SetCurrentGear(0);
}

bool CarController::InHandBrake() const {
    return ActiveControl() && ActiveControl()->HandBrake();
}

float CarController::HorizontalControl() const {
    return ActiveControl() ? ActiveControl()->Horizontal() : 0;
}

void CarController::StepBrakes() {
    const bool handBrake = InHandBrake();
    const bool burnout = currentAcceleration_ > 0 && currentBrake_ > 0 && CurrentSpeed() < BurnoutSpeed;
    const bool absWatches = Steer.ABS > 0 && currentBrake_ > 0;
    absIsActive_ = false;
    for (const Ref<Wheel>& wheel : Wheels) {
        // The hand brake comes before the other cases, so neither a burnout nor ABS releases a
        // wheel while it is pulled.
        if (handBrake) {
            wheel->SetHandBrake(true);
        } else if (burnout) {
            // The driven wheels spin freely while the others hold the car in place.
            wheel->SetBrakeTorque(wheel->DriveWheel ? 0 : currentBrake_);
        } else if (absWatches && wheel->ForwardSlipNormalized() > AbsSlipLimit(Steer.ABS)) {
            // The release lasts for this step and this wheel; the slip is judged afresh in the
            // next one.
            wheel->SetBrakeTorque(0);
            absIsActive_ = true;
        } else {
            wheel->SetBrakeTorque(currentBrake_);
        }
    }
}

void CarController::EnterInCar() {
    World& world = GetWorld();
    auto* rig = world.Root().GetInChildren<IPlayerRig>(Search::IncludeInactive);  // a released rig is inactive
    if (const Template& rigTemplate = PlayerRigTemplate(world); !rig && rigTemplate) {
        rig = Instantiate(rigTemplate, world.Scenes().ActiveRoot()).Get<IPlayerRig>();
    }
    if (!rig) return LogError("[{}] There is no player rig to enter the car", Object().name);
    rig->EnterInCar(*this);
}

void CarController::ExitFromCar() {
    if (auto* rig = GetWorld().FindComponent<IPlayerRig>()) rig->ExitFromCar();
}

}  // namespace Vantor
