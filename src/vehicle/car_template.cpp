/*
 * Turns a car's data and model into a tree of scene objects with physics, wheels, lamps, sounds,
 * effects and damage. LoadCarTemplate reads the data once and returns a function that builds a new
 * car at each call, loading the model under a fresh root and running a CarBuilder over it. The
 * builder's steps share the root and the car controller, and later steps rely on what earlier ones
 * added, so their order counts. ParkForDisplay quiets a car before it goes active.
 */
#include "vehicle/car_template.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/physics/colliders.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "vehicle/bodies/aerodynamic_force.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/car_data.h"
#include "vehicle/effects/car_effects.h"
#include "vehicle/effects/vehicle_vfx.h"
#include "vehicle/lights/car_lamps.h"
#include "vehicle/sounds/car_sounds.h"
#include "vehicle/sounds/vehicle_sfx.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float HullClearance = 0.12f;  // m under the hull with the suspension bottomed
const Vec3 FinishTriggerSize{1, 0.5f, 1};

// Assembles one car around the nodes of its model, which are the direct children of `root`.
class CarBuilder {
public:
    CarBuilder(const CarData& data, SceneObject& root) : data_(data), root_(root) {}

    // AddDrivetrain sets car_, which the center of mass, the wheels and the damage model use.
    // AddCenterOfMass has to come before AddAxle, which moves the wheel nodes off their places
    // under the root. AddDamageModel reads car_->Wheels, so it follows both axles.
    void Build() {
        AddBody();
        AddDrivetrain();
        AddCenterOfMass();
        AddAxle(data_.frontAxle, "FL", "FR");
        AddAxle(data_.rearAxle, "RL", "RR");
        AddHull();
        AddLamps();
        AddSounds();
        AddEffects();
        AddDamageModel(root_, *car_, data_.damage);
    }

private:
    // For nodes that a car cannot do without; optional ones go through root_.Find and may be null.
    SceneObject& Node(std::string_view name) const {
        if (SceneObject* node = root_.Find(name)) return *node;
        throw FatalError(fmt::format("assets/{}: the node {} is missing", data_.model, name));
    }

    void AddBody() {
        auto& body = root_.Add<RigidBody>();
        body.SetMass(data_.mass);
        body.dragArea = data_.dragArea;
    }

    void AddDrivetrain() {
        car_ = &root_.Add<CarController>();
        car_->VehicleName = data_.name;
        car_->Engine = data_.engine;
        car_->Gearbox = data_.gearbox;
        car_->Steer = data_.steer;
        car_->StartEngineInAwake = data_.startsRunning;
        car_->EngineDamageableObject = Node("Engine").Add<DamageableObject>();
        car_->SteerWheel = root_.Find("SteeringWheel");
        car_->SteerWheelMaxAngle = data_.steerWheelMaxAngle;
        car_->FirstPersonCameraPos = root_.Find("DriverSeat");
    }

    void AddCenterOfMass() {
        // A share of 0 puts the mass over the rear axle, 1 over the front. With the rear wheels at
        // z = -1.3, the front ones at 1.4 and a share of 0.6, z is -1.3 + 0.6 * 2.7 = 0.32.
        const float z =
            Lerp(Node("Wheel_RL").LocalPosition().z, Node("Wheel_FL").LocalPosition().z, data_.frontWeightShare);
        car_->COM = root_.AddChild("COM");
        car_->COM->SetLocalPosition({0, data_.centerOfMassHeight, z});
        if (data_.downforce != 0) car_->COM->Add<AerodynamicForce>().MaxUpForce = -data_.downforce;
    }

    void AddAxle(const AxleData& axle, std::string_view leftCorner, std::string_view rightCorner) {
        Wheel& left = AddWheel(axle, leftCorner);
        Wheel& right = AddWheel(axle, rightCorner);
        // The two wheels of an axle refer to each other, so the link waits until both exist.
        left.AntiRollWheel = right;
        right.AntiRollWheel = left;
    }

    // The model's wheel ends up as Suspension_<corner>/View/Wheel_<corner>.
    Wheel& AddWheel(const AxleData& axle, std::string_view corner) {
        SceneObject& model = Node(fmt::format("Wheel_{}", corner));
        SceneObject& mount = root_.AddChild(fmt::format("Suspension_{}", corner));
        SceneObject& view = mount.AddChild("View");
        // The mount takes over the model's place before the model is zeroed inside the view; the
        // other way round the wheel would sit at the root's origin.
        mount.SetLocalPosition(model.LocalPosition());
        model.SetParent(view);
        model.SetLocalPosition(Vec3(0));

        auto& physics = mount.Add<PhysicsWheel>();
        // The height of the wheel's center serves as its radius, so the model must have its ground
        // level at y = 0.
        physics.radius = mount.LocalPosition().y;
        physics.center = UpAxis * (data_.suspension.distance / 2);
        physics.suspension = data_.suspension;
        physics.forwardFriction = data_.forwardFriction;
        physics.sidewaysFriction = data_.sidewaysFriction;

        auto& wheel = mount.Add<Wheel>();
        wheel.WheelView = view;
        wheel.SteerPercent = axle.steerPercent;
        wheel.DriveWheel = axle.drive;
        wheel.MaxBrakeTorque = axle.brakeTorque;
        wheel.HandBrakeWheel = axle.handBrake;
        wheel.AntiRollBar = axle.antiRollBar;
        wheel.MaxSuspensionWheelAngle = axle.camber;
        wheel.DependentSuspension = axle.rigid;
        car_->Wheels.emplace_back(wheel);
        return wheel;
    }

    // The body and the bumpers, with the underside raised so that only a crash brings it to the ground.
    std::vector<Vec3> HullPoints() const {
        const float floor = data_.suspension.distance / 2 + HullClearance;
        std::vector<Vec3> points;
        for (const SceneObject* part : {&Node("Body"), root_.Find("Bumper_Front"), root_.Find("Bumper_Rear")}) {
            const MeshRenderer* renderer = part ? part->Get<MeshRenderer>() : nullptr;
            if (!renderer) continue;
            for (const Vec3 vertex : renderer->GetMesh().Vertices()) {
                // The sum brings a vertex into the root's space for a part that is neither turned
                // nor scaled. Vertices below the floor are then lifted to it.
                Vec3& point = points.emplace_back(part->LocalPosition() + vertex);
                point.y = std::max(point.y, floor);
            }
        }
        // AddHull starts from points[0], so an empty list must stop here.
        if (points.empty()) throw FatalError(fmt::format("assets/{}: the node Body has no mesh", data_.model));
        return points;
    }

    void AddHull() {
        std::vector<Vec3> points = HullPoints();
        Bounds outline{points[0], points[0]};
        for (const Vec3 point : points) outline.Encapsulate(point);
        root_.AddChild("Hull").Add<MeshCollider>().SetMesh(std::move(points));
        root_.Add<ContactShadow>(Vec2(outline.Size().x, outline.Size().z));
        AddFinishTrigger(outline.max.z);
    }

    void AddFinishTrigger(float nose) {
        SceneObject& object = root_.AddChild("FinishTrigger");
        object.tag = "Player";
        object.SetLocalPosition({0, FinishTriggerSize.y, nose});
        auto& trigger = object.Add<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = FinishTriggerSize;
        // Shifts the box back by half its length so that its front face lies at the nose: for a
        // nose at 2.1 it reaches from 1.1 to 2.1.
        trigger.center = -ForwardAxis * (FinishTriggerSize.z / 2);
    }

    void AddLamps() { AddCarLamps(root_); }

    void AddSounds() { AddCarSounds(root_, data_); }

    void AddEffects() { AddCarEffects(root_); }

    const CarData& data_;
    SceneObject& root_;
    CarController* car_ = nullptr;
};

}  // namespace

Template LoadCarTemplate(Assets& assets, const std::string& dataPath) {
    // The lambda owns the data and can outlive this call; the CarBuilder merely refers to it
    // during the build.
    return [data = ReadCarData(assets, dataPath)](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddInactiveChild(data.name);
        AddModel(root, data.model);
        CarBuilder(data, root).Build();
        return root;
    };
}

void ParkForDisplay(SceneObject& car) {
    if (auto* controller = car.Get<CarController>()) controller->StartEngineInAwake = false;
    // The car is still inactive, so the search has to take in inactive objects to find its sounds.
    for (auto* sounds : car.GetAllInChildren<VehicleSFX>(Search::IncludeInactive)) sounds->SetEnabled(false);
    for (auto* effects : car.GetAllInChildren<VehicleVFX>(Search::IncludeInactive)) effects->SetEnabled(false);
}

}  // namespace Vantor
