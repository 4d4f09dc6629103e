#pragma once

#include "engine/physics/joints.h"
#include "vehicle/vehicle_controller.h"

namespace Vantor {

class CarController;
class CarLighting;

// How a trailer hangs on a car's tow ball. Its axes are the joint's, in the trailer's space.
struct ConfigurableJointConfig {
    using Motion = engine::ConfigurableJoint::Motion;

    engine::Vec3 Axis = engine::UpAxis;
    Motion XMotion = Motion::Locked;
    Motion YMotion = Motion::Limited;
    Motion ZMotion = Motion::Locked;
    Motion AngularXMotion = Motion::Limited;
    Motion AngularYMotion = Motion::Limited;
    Motion AngularZMotion = Motion::Limited;
    float HighAngularXLimit = 100;  // degrees
    float LowAngularXLimit = -100;
    float AngularYLimit = 20;
    float AngularZLimit = 13;
    float BrakeForce = 5000000;   // N at which the hitch tears
    float BreakTorque = 5000000;  // N m
};

// A vehicle that a car tows. Hitched, it is drawn onto the tow ball, folds its stand and brakes with the car; let go,
// it lowers the stand and holds its wheels.
class TrailerController : public VehicleController {
public:
    engine::Ref<engine::SceneObject> TrailerConnectorPosition;  // the hitch
    engine::Ref<engine::SceneObject> TrailerSupportObject;      // the stand
    engine::Vec3 ConnectedSupportPosition{0};                   // of the stand, in its parent's space
    engine::Vec3 DisconnectedSupportPosition{0};
    float ConnectSpeed = 2;  // 1/s at which the hitch closes
    ConfigurableJointConfig JointConfig;
    engine::Ref<Vantor::CarLighting> CarLighting;  // the trailer's lamps; the one on its object unless set

    void Awake() override;
    void FixedUpdate(float step) override;

    // None lets it go.
    void ConnectVehicle(CarController* car);

    CarController* ConnectedToCar() const { return connectedToCar_.Get(); }
    engine::ConfigurableJoint* Joint() const { return joint_.Get(); }
    engine::Vec3 SupportTargetPos() const { return supportTargetPos_; }
    // Held still while the hitch closes.
    bool AfterJointCreate() const { return afterJointCreate_; }

private:
    void CreateJoint(CarController& car);
    float HitchGap(const CarController& car) const;
    void MoveSupport(float step);
    void TightenAndDriveWheels(float step);

    engine::Ref<CarController> connectedToCar_;
    engine::Ref<engine::ConfigurableJoint> joint_;
    engine::Vec3 supportTargetPos_{0};
    bool afterJointCreate_ = false;
};

}  // namespace Vantor
