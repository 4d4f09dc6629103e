/*
 * Carries the engine's torque through the current gear to the drive wheels and chooses gears for
 * an automatic car. Ratios are stored by gear index, one above the gear number, with reverse
 * negative so that its torque points backwards. A shift changes the gear at once and then starts a
 * timer, during which the wheels get no torque and further shifts are refused. The wheels are
 * driven before the gearbox decides, so a new gear reaches them in the next step.
 */
#include <algorithm>

#include "vehicle/car/car_controller.h"
#include "vehicle/extentions.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float OverrunMargin = 400;  // engine rpm by which a wheel may outrun the engine
constexpr float WheelspinSlip = 0.9f;
constexpr float StallMargin = 10;  // rpm below idle

// 1 while the wheel keeps to the engine's speed; zero or less once it outruns it, so that the engine brakes it.
float OverrunFactor(float wheelRpm, float engineRpm, float ratio) {
    // Neutral, a stopped engine and a wheel turning against the gear have no overrun to measure.
    if (ratio == 0 || engineRpm == 0 || ratio * wheelRpm < 0) return 1;
    const float overrun = std::abs(wheelRpm * ratio) / (engineRpm + OverrunMargin);
    // At 3000 engine rpm the wheel may reach 3400 at the engine's side. At 4080 the overrun is 1.2
    // and the factor -0.2, which turns the drive torque against the wheel.
    return overrun >= 1 ? 1 - overrun : 1;
}

}  // namespace

void CarController::BuildGearRatios() {
    // Index 0 is reverse and index 1 neutral. A first gear of 3.5 with a main ratio of 4 is stored
    // at index 2 as 14.
    allGearsRatio_ = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
    for (const float ratio : Gearbox.GearsRatio) allGearsRatio_.push_back(ratio * Gearbox.MainRatio);
}

void CarController::SetCurrentGear(int gear) {
    gear = std::clamp(gear, -1, static_cast<int>(Gearbox.GearsRatio.size()));
    // The gear is stored before the event goes out, so a handler reads the new one. Choosing the
    // current gear again raises nothing.
    if (std::exchange(currentGear_, gear) != gear) ActionExtentions::SafeInvoke(OnChangeGearAction, gear);
}

void CarController::NextGear() {
    if (InChangeGear() || currentGear_ >= TopGear()) return;
    SetCurrentGear(currentGear_ + 1);
    changeGearTimer_ = Gearbox.ChangeUpGearTime;
    RollBackfire();
}

void CarController::PrevGear() {
    // From neutral this goes on to reverse; in reverse it does nothing.
    if (InChangeGear() || currentGear_ < 0) return;
    SetCurrentGear(currentGear_ - 1);
    changeGearTimer_ = Gearbox.ChangeDownGearTime;
}

void CarController::StepTransmission(float step) {
    DriveTheWheels();
    // When the timer runs out here, an automatic car may shift again in the same step.
    if (InChangeGear()) changeGearTimer_ -= step;
    if (!InChangeGear() && ShiftsByItself()) ShiftAutomatically();
}

void CarController::DriveTheWheels() {
    const float ratio = Ratio(currentGear_);
    const bool drives = !InUnusableGear() && !InChangeGear();
    const float torque = drives ? currentAcceleration_ * CurrentMotorTorque() * maxMotorTorque_ * ratio : 0;
    for (const Ref<Wheel>& wheel : driveWheels_) {
        wheel->SetMotorTorque(torque * OverrunFactor(wheel->RPM(), engineRpm_, ratio));
    }
}

void CarController::ShiftAutomatically() {
    if (ShouldShiftUp()) {
        NextGear();
    } else if (ShouldShiftDown()) {
        PrevGear();
    }

    // This follows the shifts, so a car that has just dropped to neutral can leave it at once. The
    // brake is tested first, so both pedals together select reverse.
    if (currentGear_ == 0 && currentBrake_ > 0) {
        SetCurrentGear(-1);
    } else if (currentGear_ == 0 && currentAcceleration_ > 0) {
        SetCurrentGear(1);
    } else if (ShouldReturnToNeutral()) {
        SetCurrentGear(0);
    }
}

bool CarController::ShouldShiftUp() const {
    const auto isGrounded = [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); };
    const auto spins = [](const Ref<Wheel>& wheel) { return wheel->ForwardSlipNormalized() > WheelspinSlip; };
    // Spinning wheels raise the revs without the car gaining speed, so one that slips too much
    // blocks the shift, as does having no drive wheel on the ground.
    return engineRpm_ > Engine.RPMToNextGear && currentGear_ >= 0 && currentGear_ < TopGear() &&
           std::ranges::any_of(driveWheels_, isGrounded) && std::ranges::none_of(driveWheels_, spins);
}

bool CarController::ShouldShiftDown() const {
    // First gear is held until the revs are at least 10 below idle, which is 690 or less for an
    // idle of 700.
    if (currentGear_ < 1 || (currentGear_ == 1 && engineRpm_ + StallMargin > MinRPM())) return false;
    const float rpmAfterShift = engineRpm_ / Ratio(currentGear_) * Ratio(currentGear_ - 1);
    // At 3000 rpm, going from a ratio of 4 to 6 gives 4500; with the margin of 500 that is under
    // 6500, so it shifts. At 4200 it would be 6300 + 500, so the gear is kept. The margin stops
    // the car from shifting straight up again.
    return rpmAfterShift + Engine.RPMToPrevGearDiff < Engine.RPMToNextGear;
}

bool CarController::ShouldReturnToNeutral() const {
    if (!Approximately(currentAcceleration_, 0)) return false;
    float rpmSum = 0;
    for (const Ref<Wheel>& wheel : driveWheels_) rpmSum += wheel->RPM();
    // The car stands still, or is in reverse with wheels that no longer turn backwards.
    return VehicleDirection() == 0 || (currentGear_ < 0 && rpmSum >= 0);
}

}  // namespace Vantor
