/*
 * Balances a two-wheeled car by setting the body's velocities and centre of mass directly in each
 * physics step. FixedUpdate runs the car's own step first, then looks for a crash, and only then
 * measures the roll, shifts the centre of mass, reverses and leans. LateUpdate poses the handlebar
 * and forks to follow the wheels. After a crash the balancing stops until ResetVehicle. With a
 * wheel count other than two, both updates leave out the bike's part.
 */
#include "vehicle/bike/bike_controller.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "vehicle/extentions.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float ReverseCreep = -0.001f;   // N m that frees a standing rear wheel in reverse
constexpr float ReverseAcceleration = 5;  // m/s^2 toward the reverse speed
constexpr float PartFollow = 0.5f;        // of the way per frame
constexpr float FullLean = 90;            // degrees

// 0..1; where `range` is not above 0, all or nothing.
float Share(float value, float range) {
    return range > 0 ? Clamp01(value / range) : (value > 0 ? 1.0f : 0.0f);
}

}  // namespace

using ActionExtentions::SafeInvoke;

void BikeWheel::Start() {
    if (WheelView) startLocalPos_ = WheelView->LocalPosition();
}

void BikeWheel::LateUpdate(float deltaTime) {
    if (!WheelView || !Vehicle().VehicleIsVisible()) return;
    WheelView->SetLocalRotation(Spin(deltaTime));
}

void BikeWheel::MoveObject(Vec3 offset) {
    Wheel::MoveObject(offset);
    // Offsets add up over repeated calls; RestoreObject undoes them all at once by going back to
    // the position saved in Start.
    if (WheelView) WheelView->SetLocalPosition(WheelView->LocalPosition() + offset);
}

void BikeWheel::RestoreObject() {
    Wheel::RestoreObject();
    if (WheelView) WheelView->SetLocalPosition(startLocalPos_);
}

void BikeController::Awake() {
    CarController::Awake();
    if (Wheels.size() != 2) return LogError("[{}] a bike needs two wheels, the front one first", Object().name);
    if (!RearForkParent && RearFork && RearFork->Parent()) {
        // The new parent sits at the fork's origin, so turning it swings the fork about that
        // point. Keeping the world pose leaves the model where it was.
        SceneObject& parent = RearFork->Parent()->AddChild(RearFork->name + "_Parent");
        parent.SetLocalPosition(RearFork->LocalPosition());
        RearFork->SetParentKeepingWorldPose(parent);
        RearForkParent = parent;
    }
    if (Handlebar) handlebarAwakeRotation_ = Handlebar->LocalRotation();
    if (FrontFork) frontForkAwakePosition_ = FrontFork->LocalPosition();
    if (RearForkParent) {
        // Both rotations are kept relative to the bike, so LateUpdate can use them whichever way
        // the bike faces.
        const Quat toBike = Inverse(Object().Rotation());
        const Vec3 toWheel = RearWheel().Object().Position() - RearForkParent->Position();
        rearForkAwakeLookRotation_ = toBike * LookRotation(toWheel, Object().Up());
        rearForkParentAwakeRotation_ = toBike * RearForkParent->Rotation();
    }
}

void BikeController::FixedUpdate(float step) {
    CarController::FixedUpdate(step);
    if (Wheels.size() != 2) return;
    const Vec3 velocity = Object().InverseTransformDirection(RB().Velocity());
    // The exchange comes before the crash check returns, so the change spans one step even while
    // crashed. With the default limit of 100, dropping from 12 to 1 m/s in a step gives 121 and
    // crashes, while 12 to 3 gives 81 and does not.
    const Vec3 change = velocity - std::exchange(prevVelocity_, velocity);
    if (inCrash_ || FrontWheel().IsDead() || RearWheel().IsDead()) return;
    const bool thrownBack = velocity.z < -Bike.MaxReverseSpeedForCrash && VehicleIsGrounded();
    if (SquaredLength(change) > Bike.MaxSqrGForceForCrash || thrownBack) return Crash();

    currentRoll_ = SignedAngle(GroundNormal(), Object().Up(), Object().Forward());
    // Positive roll leans left, so the minus makes a positive input lean the bike right.
    const float lean = Bike.SpeedRollAngle.Evaluate(CurrentSpeed()) * -HorizontalControl();
    float pitchHelp = 0;
    float yawHelp = 0;
    if (const ICarControl* control = BlockControl ? nullptr : CarControl()) {
        ShiftCenterOfMass(*control, pitchHelp, yawHelp, step);
    }
    if (CurrentGear() < 0) Reverse(step);
    Roll(lean, pitchHelp, yawHelp);

    // A left lean of 45 degrees with the default 0.1 m gives -0.05, five centimetres to the left.
    // Starting from InitialPos keeps the offset from piling up.
    const float offset = Bike.WheelOffsetInMaxRoll * -std::clamp(currentRoll_ / FullLean, -1.0f, 1.0f);
    for (const Ref<Wheel>& wheel : Wheels) wheel->Object().SetLocalPosition(wheel->InitialPos() + RightAxis * offset);
}

void BikeController::Crash() {
    inCrash_ = true;
    // Listeners already find InCrash() true, but BlockControl is set only after they return, so a
    // value they give it is overwritten.
    SafeInvoke(OnCrashAction);
    BlockControl = true;
    // Undoes any shift from the rider's lean, since ShiftCenterOfMass no longer runs after a
    // crash.
    if (COM) RB().SetCenterOfMass(COM->LocalPosition());
}

Vec3 BikeController::GroundNormal() const {
    Vec3 sum(0);
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->IsGrounded()) sum += wheel->Hit().normal;
    }
    // Off the ground the bike's own up stands in for the normal, so the measured roll is 0.
    return SquaredLength(sum) > 0 ? Normalized(sum) : Object().Up();
}

void BikeController::ShiftCenterOfMass(const ICarControl& control, float& pitchHelp, float& yawHelp, float step) {
    // Needs only the front wheel off the ground, so it also works in a wheelie. At the default 2
    // and a step of 0.02 s, full input adds 0.04 rad/s per step.
    if (!FrontWheel().IsGrounded()) yawHelp = Bike.MaxYawAngularInAir * step * control.Horizontal();
    if (!VehicleIsGrounded()) {
        pitchHelp = Bike.MaxPitchAngularInAir * step * control.Pitch();
        return;
    }
    if (!COM) return;
    const auto local = [&](const Ref<SceneObject>& point) { return Object().InverseTransformPoint(point->Position()); };
    const float frontHigher = FrontWheel().Position().y - RearWheel().Position().y;
    const float range = Bike.MaxHeightDiffWheelsForChangeCom;
    Vec3 center = COM->LocalPosition();
    // The shift grows with the height difference: with the front 0.25 m lower and a range of 1 m,
    // forward input moves the centre a quarter of the way to the front point. On level ground, or
    // without pitch input, it stays at COM.
    if (control.Pitch() > 0 && FrontComPosition) {
        center = Lerp(center, local(FrontComPosition), Share(-frontHigher, range));
    } else if (control.Pitch() < 0 && RearComPosition) {
        center = Lerp(center, local(RearComPosition), Share(frontHigher, range));
    }
    RB().SetCenterOfMass(center);
}

void BikeController::Reverse(float step) {
    RearWheel().SetMotorTorque(RearWheel().RPM() == 0 ? ReverseCreep : 0);
    const float pedal = CarControl() && !BlockControl ? CarControl()->BrakeReverse() : 0;
    Vec3 velocity = Object().InverseTransformDirection(RB().Velocity());
    // Only the forward part changes. At 5 m/s^2 a standing bike reaches the default 3 m/s in 0.6
    // s; with the pedal released the target is 0, so the bike slows to a stop.
    velocity.z = MoveTowards(velocity.z, -Bike.TargetReverseSpeed * pedal, ReverseAcceleration * step);
    RB().SetVelocity(Object().TransformDirection(velocity));
}

void BikeController::Roll(float target, float pitchHelp, float yawHelp) {
    const float error = target - currentRoll_;
    const Vec3 spin = Object().InverseTransformDirection(RB().AngularVelocity());
    // The roll rate is set afresh from the error, while pitch help adds to the present spin and so
    // builds up over the steps. At a target of 30 and a roll of 10 degrees, the curve is read at
    // 20 and the rate is positive.
    const Vec3 wanted{spin.x + pitchHelp, spin.y, Sign(error) * Bike.RollAngualrLimit.Evaluate(std::abs(error))};
    // Yaw help is added after the change to world axes, so it turns the heading about the vertical
    // even when the bike is tilted.
    RB().SetAngularVelocity(Object().TransformDirection(wanted) + UpAxis * yawHelp);
}

void BikeController::LateUpdate(float) {
    if (Wheels.size() != 2 || !VehicleIsVisible()) return;
    if (Handlebar) Handlebar->SetLocalRotation(handlebarAwakeRotation_ * AngleAxis(CurrentSteerAngle(), UpAxis));
    if (FrontFork && !FrontWheel().IsDead()) {
        // Covers half of the remaining gap per frame, 8 cm shrinking to 4, 2 and 1, which softens
        // sudden wheel movement.
        FrontFork->SetPosition(Lerp(FrontFork->Position(), FrontWheel().Position(), PartFollow));
    }
    if (RearForkParent && !RearWheel().IsDead()) {
        const Quat bike = Object().Rotation();
        const Quat look =
            Inverse(bike) * LookRotation(RearWheel().Position() - RearForkParent->Position(), Object().Up());
        // Applies the turn from the look direction at Awake to the present one. If the hub has not
        // moved relative to the bike, the two looks cancel and the fork returns to its Awake pose.
        const Quat wanted = bike * look * Inverse(rearForkAwakeLookRotation_) * rearForkParentAwakeRotation_;
        RearForkParent->SetRotation(Slerp(RearForkParent->Rotation(), wanted, PartFollow));
    }
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    BlockControl = false;
    inCrash_ = false;
    // Otherwise a bike reset from 20 m/s to rest would show a squared change of 400 in the next
    // step and crash at once.
    prevVelocity_ = Vec3(0);
}

}  // namespace Vantor
