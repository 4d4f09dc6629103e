#include "scenes/garage/workshop.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"
#include "garage/garage_cam_controller.h"

using namespace engine;

namespace {

constexpr char RoomModel[] = "models/workshop.glb";

// The room is clear for 8 m around the car and 5 m above the floor; the orbit's limits keep the camera inside that.
void AddOrbitCamera(SceneObject& workshop) {
    Camera& camera = AddMainCamera(workshop);
    camera.fieldOfView = 40;
    camera.farPlane = 40;
    camera.everyPixel = true;  // the car on show, and a frame has time to spare
    camera.Object().Add<AudioListener>();

    auto& orbit = camera.Object().Add<GarageCamController>();
    orbit.target = workshop.AddChild("CameraTarget");
    orbit.target->SetLocalPosition({0, 0.5f, 0.45f});  // toward the nose, which is nearer and so looks larger
    orbit.xRotation = 218;
    orbit.yRotation = 9;
    orbit.minYAngle = 1;
    orbit.maxYAngle = 35;
    orbit.distanceToTarget = 6.3f;
    orbit.minDistance = 4.6f;
    orbit.sensitivity = 15;
    camera.Object().SetLocalRotation(Euler({orbit.yRotation, orbit.xRotation, 0}));
}

}  // namespace

SceneObject& AddWorkshop(SceneObject& root) {
    SceneObject& workshop = root.AddChild("Workshop");
    workshop.Add<Sky>("workshop");
    AddModel(workshop.AddChild("Room"), RoomModel);
    workshop.AddChild("Ground").Add<PlaneCollider>();
    AddOrbitCamera(workshop);
    return workshop.AddChild("SpawnPoint");
}

void PreloadWorkshop(World& world) {
    Model::Load(world.Service<Assets>(), RoomModel);
}

void PreloadCarModels(World& world) {
    auto& assets = world.Service<Assets>();
    for (const std::string& model : assets.List("models/cars")) Model::Load(assets, model);
}
