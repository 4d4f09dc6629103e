/*
 * Runs the engine from cranking to the torque multiple that the gearbox asks for. In each physics
 * step a stopped engine waits for throttle, while a running one reads the pedals, weakens them by
 * its health, moves its revs and then applies the limiter, turbo and nitrous. The revs follow the
 * drive wheels when the gear couples them, and the throttle otherwise. Cranking is a task spread
 * over frames that shares engineRpm_ with the physics step, so the step leaves the revs alone
 * while it runs.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/extentions.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float CrankingThrottle = 0.5f;
constexpr float OpenThrottle = 0.1f;
constexpr float SpoolingThrottle = 0.2f;
constexpr float FreeRevLead = 1000;  // rpm by which the target of a free engine runs ahead of it
constexpr float FullLoadLag = 300;   // rpm behind the target

}  // namespace

using ActionExtentions::SafeInvoke;

void CarController::StartEngine() {
    // A call while the engine is already cranking is ignored, so holding the throttle does not
    // restart the count.
    if (!crank_) crank_ = StartTask(Crank());
}

void CarController::StopEngine() {
    engineRpm_ = 0;
    engineIsOn_ = false;
    SafeInvoke(OnStopEngineAction);
}

Task<> CarController::Crank() {
    SafeInvoke(OnStartEngineAction, StartEngineDellay);
    engineRpm_ = 0;
    // With a delay of zero the body is skipped, so the division by it below is not reached.
    for (float elapsed = 0; elapsed < StartEngineDellay;) {
        co_await NextFrame();
        elapsed += Time().Delta();
        const float progress = Clamp01(elapsed / StartEngineDellay);
        // Squaring makes the revs climb slowly at first: halfway to an idle of 700 they are at
        // 175.
        engineRpm_ = MinRPM() * progress * progress;
    }
    engineRpm_ = MinRPM();
    // Health is weighed against a random value, so a damaged engine may crank and not catch.
    // StepStoppedEngine then zeroes the revs and cranks again if the throttle is still held.
    engineIsOn_ = !EngineDamageableObject || EngineHealth() >= Service<Random>().Value();
}

void CarController::StepEngine(float step) {
    if (!engineIsOn_) return StepStoppedEngine();
    ReadPedals();
    tcsMultiplayer_ = TractionControl();
    // Health comes after traction control, whose threshold is therefore tested against the pedal
    // itself. Full throttle at a health of 0.5 counts as 0.5 from here on.
    currentAcceleration_ *= EngineHealth();
    if (inCutOff_) ContinueCutOff(step);
    engineLoad_ = 0;
    // ContinueCutOff may just have ended the cut, so the flag is tested again and the revs can
    // follow in the same step. During a cut the load stays 0.
    if (!inCutOff_) FollowTargetRpm(step);
    LimitRevs();
    if (Engine.EnableTurbo) StepTurbo(step);
    StepNitrous(step);
}

void CarController::StepStoppedEngine() {
    if (crank_) return;
    engineRpm_ = currentAcceleration_ = currentTurbo_ = currentBrake_ = 0;
    inBoost_ = false;
    if (CarControl() && CarControl()->Acceleration() > CrankingThrottle) StartEngine();
}

void CarController::ReadPedals() {
    const ICarControl* control = ActiveControl();
    currentAcceleration_ = control ? control->Acceleration() : 0;
    currentBrake_ = control ? control->BrakeReverse() : 0;
    // From here on, throttle means the pedal that drives the car in its current gear. A manual
    // gearbox, or a car that is not local, keeps the pedals as they are.
    if (ShiftsByItself() && currentGear_ < 0) std::swap(currentAcceleration_, currentBrake_);
}

// At full strength it takes the torque away between a mean slip of 1 and of 1.5.
float CarController::TractionControl() const {
    if (Steer.TCS <= 0 || currentAcceleration_ <= OpenThrottle) return 1;
    float slip = 0;
    for (const Ref<Wheel>& wheel : driveWheels_) slip += wheel->ForwardSlipNormalized();
    slip /= static_cast<float>(driveWheels_.size());
    // With TCS at 1, a mean slip of 1.25 leaves 2 * 0.75 - 1 = 0.5 of the torque. With TCS at 0.5
    // the range moves up to slips of 1.25 to 1.75.
    return Clamp01(2 * (2 - slip) - Steer.TCS);
}

void CarController::ContinueCutOff(float step) {
    if (cutOffTimer_ > 0) {
        cutOffTimer_ -= step;
        // With the default settings and a step of 0.02 s this covers 0.3 of the gap, so 6800 rpm
        // drops to 6680.
        engineRpm_ = Lerp(engineRpm_, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * step);
    } else {
        inCutOff_ = false;
        engineRpm_ = Engine.TargetCutOffRPM;
    }
}

float CarController::DriveWheelRpm() const {
    float sum = 0;
    float count = 0;
    for (const Ref<Wheel>& wheel : driveWheels_) {
        if (!wheel->IsEnabled()) continue;
        sum += wheel->RPM();
        ++count;
    }
    // Disabled wheels do not count, and with none left the engine is given its idle speed.
    return count > 0 ? sum / count : MinRPM();
}

float CarController::UnclampedTargetRpm() const {
    if (InUnusableGear()) return 0;
    const float wheelRpm = DriveWheelRpm();
    // The wheels lead when they turn the way the gear drives. Neutral makes the product 0, and
    // wheels rolling against the gear make it negative, so the engine revs freely unless the hand
    // brake is on.
    const bool coupled = wheelRpm * static_cast<float>(currentGear_) > 0 || InHandBrake();
    // Coupled, 500 wheel rpm at a ratio of 8 gives 4000. Free, an engine at 2000 aims for 3000 at
    // full throttle and 1500 at half.
    return coupled ? std::abs(wheelRpm * Ratio(currentGear_)) : (engineRpm_ + FreeRevLead) * currentAcceleration_;
}

void CarController::FollowTargetRpm(float step) {
    targetRpm_ = MathExtentions::Clamp(UnclampedTargetRpm(), MinRPM(), MaxRPM());
    const bool revsUp = std::abs(currentAcceleration_) > OpenThrottle && engineRpm_ < targetRpm_;
    const float rate = revsUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
    // Taken before the revs move, as it measures the gap they still have to close. At full
    // throttle 150 rpm below the target is a load of 0.5, and revs above the target make it
    // negative.
    engineLoad_ = std::clamp((targetRpm_ - engineRpm_) / FullLoadLag, -1.0f, 1.0f) * currentAcceleration_;
    engineRpm_ = Lerp(engineRpm_, targetRpm_, rate * step);
}

void CarController::LimitRevs() {
    // Revs that are still this high during a cut restart its timer and roll for another backfire.
    if (engineRpm_ >= Engine.CutOffRPM) {
        RollBackfire();
        inCutOff_ = true;
        cutOffTimer_ = Engine.CutOffTime;
    }
    // The gear last reported stays silent until a cut in another gear is reported. The record
    // starts at 0, so a cut in neutral before that raises nothing.
    if (inCutOff_ && engineRpm_ >= Engine.RPMToNextGear && lastProcessedGear_ != currentGear_) {
        WriteLog(LogLevel::Info, "Shift pulse: OnCutOffTriggered");
        lastProcessedGear_ = currentGear_;  // first, as a handler may shift
        SafeInvoke(OnCutOffTriggered);
    }
}

void CarController::StepTurbo(float step) {
    const float revs = Clamp01(engineRpm_ / Engine.CutOffRPM);
    const float goal = InChangeGear() || currentAcceleration_ < SpoolingThrottle ? 0 : revs;
    // Pressure builds faster at high revs. At half of CutOffRPM the goal is 0.5 and the default
    // rate 1.5 a second, against 10 a second when it falls.
    const float rate = goal > currentTurbo_ ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    currentTurbo_ = Lerp(currentTurbo_, goal, rate * step);
}

void CarController::StepNitrous(float step) {
    inBoost_ = Engine.EnableBoost && boostAmount_ > 0 && ActiveControl() && ActiveControl()->Boost();
    // The last step fires in full even when less than a step's worth is left.
    if (inBoost_) boostAmount_ = std::max(boostAmount_ - step, 0.0f);
}

void CarController::RollBackfire() {
    if (Engine.ProbabilityBackfire >= Service<Random>().Value()) SafeInvoke(BackFireAction);
}

float CarController::CurrentMotorTorque() const {
    const float curve = Engine.MotorTorqueFromRpmCurve.Evaluate(engineRpm_ * 0.001f);
    const float turbo = 1 + currentTurbo_ * Engine.TurboAdditionalTorque;
    const float nitrous = inBoost_ ? 1 + Engine.BoostAdditionalPower : 1;
    const float traction = Steer.TCS > 0 ? tcsMultiplayer_ : 1;
    // The torque fades from whole at half the limit to none at the limit: with a limit of 40 m/s,
    // 30 m/s leaves half.
    const float governor =
        Engine.SpeedLimit > 0 ? InverseLerp(Engine.SpeedLimit, Engine.SpeedLimit / 2, CurrentSpeed()) : 1;
    return curve * turbo * nitrous * traction * governor;
}

}  // namespace Vantor
