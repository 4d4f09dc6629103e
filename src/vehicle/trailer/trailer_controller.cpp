/*
 * Runs the trailer's side of the hitch. ConnectVehicle stores the car, hands over the lights and
 * creates a joint as loose as the present gap; FixedUpdate then tightens it step by step, holding
 * the trailer still until the connectors nearly meet. The same update moves the stand and sets the
 * wheels' torque and brakes. Letting go also ends there: a joint whose car is gone is destroyed,
 * and a torn one is reported to the car, which calls back with a null car.
 */
#include "vehicle/trailer/trailer_controller.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float HitchSpring = 10000000;  // N/m of the closing hitch
constexpr float HitchDamper = 1000000;   // N s/m
constexpr float ClosedGap = 0.05f;       // m at which the trailer is let move
constexpr float SnapLimit = 0.01f;       // m below which the hitch closes at once
constexpr float RollingTorque = 1e-7f;   // N m: keeps the wheels free
constexpr float SupportSpeed = 1;        // m/s of the stand

}  // namespace

void TrailerController::Awake() {
    VehicleController::Awake();
    if (!TrailerSupportObject) return LogError("[{}] trailer without TrailerSupportObject", Object().name);
    supportTargetPos_ = DisconnectedSupportPosition;
    if (!CarLighting) CarLighting = Object().Get<Vantor::CarLighting>();
}

void TrailerController::ConnectVehicle(CarController* car) {
    // Kept before the overwrite, because the old car's lighting still has to let go of this
    // trailer's lights.
    CarController* previous = connectedToCar_.Get();
    connectedToCar_ = car;
    if (previous) {
        if (auto* carLighting = previous->Object().Get<Vantor::CarLighting>())
            carLighting->SetAdditionalLighting(nullptr);
        if (CarLighting) CarLighting->SwithOffAllLights();
    }
    if (car) {
        CreateJoint(*car);
        if (auto* carLighting = car->Object().Get<Vantor::CarLighting>())
            carLighting->SetAdditionalLighting(CarLighting.Get());
    }
    supportTargetPos_ = car ? ConnectedSupportPosition : DisconnectedSupportPosition;
}

// The joint's rest is the car's heading, wherever the trailer points now.
void TrailerController::CreateJoint(CarController& car) {
    SceneObject& object = Object();
    const Quat heading = object.Rotation();
    // The trailer takes the car's rotation only while the joint is set up and connected; its own
    // is put back after SetConnectedBody. Moving that call past the restore would make the present
    // angle the rest.
    object.SetRotation(car.Object().Rotation());
    if (joint_) joint_->Destroy();
    auto& joint = object.Add<ConfigurableJoint>();
    joint.autoConfigureConnectedAnchor = false;
    if (car.TrailerConnectorPosition) {
        // Each anchor is in the local space of its own body: this one in the car's, the next in
        // the trailer's.
        joint.connectedAnchor = car.Object().InverseTransformPoint(car.TrailerConnectorPosition->Position());
    }
    if (TrailerConnectorPosition) joint.anchor = object.InverseTransformPoint(TrailerConnectorPosition->Position());
    const ConfigurableJointConfig& config = JointConfig;
    joint.axis = config.Axis;
    joint.xMotion = config.XMotion;
    joint.yMotion = config.YMotion;
    joint.zMotion = config.ZMotion;
    joint.angularXMotion = config.AngularXMotion;
    joint.angularYMotion = config.AngularYMotion;
    joint.angularZMotion = config.AngularZMotion;
    joint.highAngularXLimit = config.HighAngularXLimit;
    joint.lowAngularXLimit = config.LowAngularXLimit;
    joint.angularYLimit = config.AngularYLimit;
    joint.angularZLimit = config.AngularZLimit;
    joint.SetConnectedBody(&car.RB());
    object.SetRotation(heading);

    // Measured after the heading is restored, so the limit equals the real distance and the joint
    // starts without a pull.
    joint.linearLimit = HitchGap(car);
    joint.linearLimitSpring = {HitchSpring, HitchDamper};
    joint.breakForce = config.BrakeForce;
    joint.breakTorque = config.BreakTorque;
    joint.enableCollision = false;
    joint_ = joint;
    afterJointCreate_ = true;
}

float TrailerController::HitchGap(const CarController& car) const {
    // Without both connectors there is no gap to close, and the hitch counts as closed from the
    // start.
    if (!car.TrailerConnectorPosition || !TrailerConnectorPosition) return 0;
    return glm::distance(car.TrailerConnectorPosition->Position(), TrailerConnectorPosition->Position());
}

void TrailerController::FixedUpdate(float step) {
    VehicleController::FixedUpdate(step);
    MoveSupport(step);
    // The car answers with ConnectVehicle(nullptr), which clears connectedToCar_, so this does not
    // repeat in the next step.
    if (!joint_ && connectedToCar_) connectedToCar_->TryConnectDisconnectTrailer();  // the hitch has torn
    // Unhitching leaves the joint in place until this step removes it.
    if (joint_ && !connectedToCar_) {
        joint_->Destroy();
        afterJointCreate_ = false;
    }
    if (afterJointCreate_ && joint_ && connectedToCar_) {
        // Clearing the velocities in each step keeps the trailer from gathering speed as the stiff
        // hitch draws it in.
        RB().SetVelocity(Vec3(0));
        RB().SetAngularVelocity(Vec3(0));
        if (HitchGap(*connectedToCar_) < ClosedGap) afterJointCreate_ = false;
    }
    TightenAndDriveWheels(step);
}

void TrailerController::MoveSupport(float step) {
    if (!TrailerSupportObject) return;
    SceneObject& support = *TrailerSupportObject;
    // The length is squared, so the stand counts as arrived within 0.00001 m.
    if (SquaredLength(support.LocalPosition() - supportTargetPos_) < 1e-10f) return;
    support.SetLocalPosition(MoveTowards(support.LocalPosition(), supportTargetPos_, SupportSpeed * step));
}

void TrailerController::TightenAndDriveWheels(float step) {
    float torque = 0;
    // A trailer with no car and no joint stands with its brakes on.
    float brake = 1;
    if (joint_ && joint_->linearLimit > 0) {
        float& limit = joint_->linearLimit;
        // The limit shrinks by a share of itself: at a ConnectSpeed of 5 and a step of 0.02 s, 1 m
        // becomes 0.9 m, then 0.81 m. That alone would never reach zero, hence the snap.
        limit = limit < SnapLimit ? 0 : limit - limit * Clamp01(ConnectSpeed * step);
        torque = RollingTorque;
        brake = 0;
    } else if (const CarController* car = connectedToCar_.Get()) {
        // Once the hitch is closed, the trailer brakes with the car, and its wheels get the tiny
        // torque only while the car is in a gear other than 0.
        torque = car->CurrentGear() != 0 ? RollingTorque : 0;
        brake = car->CurrentBrake();
    }
    for (const Ref<Wheel>& wheel : Wheels) {
        wheel->SetMotorTorque(torque, true);
        wheel->SetBrakeTorque(brake);
    }
}

}  // namespace Vantor
