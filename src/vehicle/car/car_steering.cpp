/*
 * Turns the steering input into a wheel angle, and in slides and burnouts also changes the body's
 * yaw rate directly. StepSteering decides once whether the car needs drift help, and that answer
 * governs both the yaw help and the counter-steer in TurnWheels. Slide angles are positive when
 * the car travels to the right of its nose, the same sign as steering to the right. TurnSteerWheel
 * shows the resulting angle, so it has to run after StepSteering.
 */
#include <algorithm>

#include "vehicle/car/car_controller.h"
#include "vehicle/extentions.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float LeastSlideAngle = 0.001f;    // degrees
constexpr float FullResistanceAngle = 60;    // degrees of slide
constexpr float LargestResistedAngle = 150;  // degrees of slide
constexpr float BurnoutTurnGain = 5;
constexpr float SlideLimitRate = 10;  // 1/s, with every wheel on the ground

bool IsGrounded(const Ref<Wheel>& wheel) {
    return wheel->IsGrounded();
}

// In rad/s about the body's own up axis, positive to the right.
float YawRate(const RigidBody& body) {
    return glm::dot(body.AngularVelocity(), body.Object().Up());
}

// The change lies along the body's up axis, so its roll and pitch rates are kept.
void AddYawRate(RigidBody& body, float change) {
    body.SetAngularVelocity(body.AngularVelocity() + body.Object().Up() * change);
}

}  // namespace

void CarController::StepSteering(float step) {
    const bool help = NeedsDriftHelp();
    if (help) {
        // The yaw help needs a steering wheel on the ground, while the counter-steer below does
        // not.
        if (std::ranges::any_of(steeringWheels_, IsGrounded)) HelpAngularVelocity(step);
    } else if (CurrentSpeed() < Steer.MinSpeedForHelp && currentAcceleration_ > 0 && currentBrake_ > 0) {
        HelpBurnoutTurn(step);
    }
    TurnWheels(help, step);
}

// Help is for forward gears and a moving car. From MaxVelocityAngleForHelp on, the car is
// travelling too far backwards to be caught.
bool CarController::NeedsDriftHelp() const {
    const float slide = std::abs(VelocityAngle());
    return slide > LeastSlideAngle && slide < Steer.MaxVelocityAngleForHelp && CurrentSpeed() > Steer.MinSpeedForHelp &&
           currentGear_ > 0;
}

void CarController::HelpAngularVelocity(float step) {
    const float yawRate = YawRate(RB());
    const float slide = std::abs(VelocityAngle());
    // Without steering input this is 0, and so are both curve terms below. At 10 m/s, with the
    // default full speed of 20, half of the help applies.
    const float gain = HorizontalControl() * Clamp01(CurrentSpeed() / Steer.MaxSpeedForMaxAngularHelp) * step;
    float change = 0;

    // Steering into the slide has the sign of the slide angle; no input or no slide passes too.
    const bool counterSteers = HorizontalControl() * VelocityAngle() >= 0;
    if (counterSteers && slide < LargestResistedAngle) {
        // Flipping the sign by side lets one curve serve both: its argument is positive while the
        // slide grows and negative while it closes. At a slide of 30 degrees half of the
        // resistance applies.
        const float resistance = Steer.DriftResistanceCurve.Evaluate(VelocityAngle() < 0 ? yawRate : -yawRate);
        change += gain * resistance * Clamp01(slide / FullResistanceAngle);
    }
    // This reads the negative side of the curve, and HelpBurnoutTurn the positive side.
    if (InHandBrake()) change += gain * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(yawRate));

    const bool slideGrows = VelocityAngle() * yawRate < 0;
    if (Steer.DriftLimitAngle > 0 && slideGrows) {
        const float grounded =
            static_cast<float>(std::ranges::count_if(Wheels, IsGrounded)) / static_cast<float>(Wheels.size());
        // With a limit of 40 degrees the yaw rate is left whole up to a slide of 20, halved at 30
        // and brought to nothing at 40.
        const float allowed = yawRate * InverseLerp(Steer.DriftLimitAngle, Steer.DriftLimitAngle / 2, slide);
        // The excess is removed gradually: with two of four wheels grounded and a step of 0.02 s,
        // a tenth of it goes in this step.
        change += (allowed - yawRate) * Clamp01(step * grounded * SlideLimitRate);
    }
    AddYawRate(RB(), change);
}

void CarController::HelpBurnoutTurn(float step) {
    const float help = Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(YawRate(RB())));
    AddYawRate(RB(), step * help * HorizontalControl() * BurnoutTurnGain);
}

void CarController::TurnWheels(bool help, float step) {
    const auto withinLock = [lock = Steer.MaxSteerAngle](float angle) {
        return MathExtentions::Clamp(angle, -lock, lock);
    };
    const float slide = VelocityAngle();
    const float angle = currentSteerAngle_;
    const bool forward = VehicleDirection() == 1;

    const float counterSteer = help ? withinLock(slide * Steer.HelpDriftIntensity) : 0;
    // Follows the slide's change since the last step. With a lock of 25 degrees, a slide that
    // grows by 3.6 adds 1 degree.
    const float counterRotation = forward ? (slide - PrevVelocityAngle()) * Steer.MaxSteerAngle / 90 : 0;
    const float limit = Steer.EnableSteerLimit && forward ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
    // The speed limit scales the driver's share alone, so the counter-steer can still reach full
    // lock at high speed.
    const float target = withinLock(counterSteer + limit * HorizontalControl() * Steer.MaxSteerAngle);

    // Judged from the wheels' last movement: they were turning toward the direction of travel and
    // have not reached it.
    const bool towardVelocity =
        (prevSteerAngle_ > angle && angle > slide) || (prevSteerAngle_ < angle && angle < slide);
    const Curve& rates =
        !help || towardVelocity ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
    const float rate = limit * rates.Evaluate(std::abs(slide - angle));

    // The old angle is kept before it is overwritten, as the next step compares the two to see
    // which way the wheels moved.
    prevSteerAngle_ = angle;
    // The counter-rotation is added after MoveTowards, so the steering rate does not slow it, and
    // the lock is applied again to the sum.
    currentSteerAngle_ = withinLock(MoveTowards(angle, target, rate * step) + counterRotation);
    for (const Ref<Wheel>& wheel : steeringWheels_) wheel->SetSteerAngle(currentSteerAngle_);
}

void CarController::TurnSteerWheel() {
    if (!SteerWheel) return;
    const float turn = currentSteerAngle_ / Steer.MaxSteerAngle * SteerWheelMaxAngle;
    // The starting tilt is applied outside the turn, so the wheel spins about its tilted column.
    SteerWheel->SetLocalRotation(AngleAxis(steerWheelStartXAngle_, RightAxis) * AngleAxis(turn, -ForwardAxis));
}

}  // namespace Vantor
