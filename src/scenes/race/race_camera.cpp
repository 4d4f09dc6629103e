#include "scenes/race/race_camera.h"

#include "engine/render/camera.h"
#include "race/rig/camera_controller.h"
#include "race/rig/car_controller_input.h"

using namespace engine;

namespace {

constexpr float ShortestCar = 3.8f;  // m
constexpr float LongestTrain = 12;   // m: a car with a trailer

// In metres from the middle of the shortest car. The rival's lane is on its right.
struct Framing {
    Vec3 eye;
    Vec3 lookAt;
    float fieldOfView;  // degrees at a standstill
    float widening;     // degrees more at 100 m/s
    float lead = 0;     // m forward at that speed, so that the wider view does not shrink the car
};

const Framing GridView{
    .eye = {-2.3f, 1.1f, -5.6f}, .lookAt = {0.85f, 0.05f, 1}, .fieldOfView = 46, .widening = 20, .lead = 2.4f};
const Framing ChaseView{
    .eye = {-0.8f, 1.3f, -5.7f}, .lookAt = {0.7f, -0.35f, 3}, .fieldOfView = 52, .widening = 20, .lead = 2.4f};
// Looks back, at a rival who has fallen behind.
const Framing FrontView{.eye = {-3.3f, 1.4f, 5}, .lookAt = {0.3f, 0, 0.4f}, .fieldOfView = 40, .widening = 5};

SceneObject& Anchor(SceneObject& pivot, const Framing& framing, float distanceScale) {
    SceneObject& anchor = pivot.AddChild("Anchor");
    anchor.SetLocalPosition(framing.eye * distanceScale);
    anchor.SetLocalRotation(LookRotation(framing.lookAt - framing.eye));
    return anchor;
}

// A view from outside: it falls back as the car pulls, and widens and trembles with speed.
CameraPreset OutsideView(SceneObject& pivot, std::string name, const Framing& framing) {
    return {.PresetName = std::move(name),
            .CheckObstacles = true,
            .MinCameraLocalPosition = Anchor(pivot, framing, 1),
            .MaxCameraLocalPosition = Anchor(pivot, framing, 2.1f),
            .MinTargetVehicleSize = ShortestCar,
            .MaxTargetVehicleSize = LongestTrain,
            .VelocityMultiplier = framing.lead,
            .EnableGForceOffset = true,
            .AccelerationGForceMultiplier = 2.5f,
            .BrakeGForceMultiplier = 2,
            .GForceLerp = 0.06f,
            .EnableRotation = true,
            .OnlyYRotation = true,
            .MinVerticalAngle = -5,
            .StandardFOV = framing.fieldOfView,
            .BoostFOV = framing.fieldOfView + 7,
            .SpeedFOVOffset = framing.widening,
            .ShakeCameraRadius = Vec2(0.025f),
            .ShakeSpeed = 0.4f};
}

CameraPreset SeatView() {
    return {.PresetName = "Seat",
            .IsFirstPerson = true,
            .LookingBackLimitAngle = 140,
            .EnableGForceOffset = true,
            .AccelerationGForceMultiplier = 0.3f,
            .BrakeGForceMultiplier = 0.3f,
            .GForceLerp = 0.1f,
            .EnableRotation = true,
            .MaxVerticalAngle = 25,
            .SetRotationSpeed = 12,
            .StandardFOV = 52,
            .BoostFOV = 59,
            .SpeedFOVOffset = 16,
            .ShakeCameraRadius = Vec2(0.004f),
            .ShakeSpeed = 0.08f};
}

}  // namespace

CameraController& AddRaceCamera(SceneObject& rig, CarControllerInput& input) {
    SceneObject& root = rig.AddChild("Camera");
    SceneObject& yaw = root.AddChild("HorizontalRotation");
    SceneObject& pitch = yaw.AddChild("VerticalRotation");
    SceneObject& mount = pitch.AddChild("Mount");

    auto& camera = root.Add<CameraController>();
    camera.UserControl = input;
    camera.HorizontalRotation = yaw;
    camera.VerticalRotation = pitch;
    camera.CameraParentTransform = mount;
    camera.MainCamera = AddMainCamera(mount);
    camera.ObstacleMask = LayerMask::All();
    camera.DistanceToObstacle = 0.25f;
    camera.ChangeCameraSpeed = 4;
    camera.CameraPresets = {OutsideView(pitch, "Grid", GridView), OutsideView(pitch, "Chase", ChaseView),
                            OutsideView(pitch, "Front", FrontView), SeatView()};
    return camera;
}
