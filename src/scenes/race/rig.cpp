/*
 * Makes the desktop and mobile templates of the player's rig and stores them in the vehicle
 * settings. Both start with BeginRig and then append the dashboard, so InitializeObjects holds the
 * input, the camera and the dashboard in that order. The root is created inactive, which lets all
 * the parts be linked before the rig starts.
 */
#include "scenes/race/rig.h"

#include "race/rig/camera_controller.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/car_state_ui.h"
#include "race/rig/player_controller.h"
#include "scenes/race/dashboard.h"
#include "scenes/race/race_camera.h"
#include "vehicle/settings.h"

using namespace engine;

namespace {

// The rig with its control source and camera.
CarControllerInput& BeginRig(SceneObject& root) {
    auto& input = root.AddChild("Input").Add<CarControllerInput>();
    input.RotateCameraWithMousePressed = true;
    root.Add<PlayerController>().InitializeObjects = {input, AddRaceCamera(root, input)};
    return input;
}

}  // namespace

Template DesktopRig() {
    return [](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddInactiveChild("PlayerController");
        BeginRig(root);
        root.Get<PlayerController>()->InitializeObjects.emplace_back(AddDashboard(root, 0));
        return root;
    };
}

Template MobileRig(DrivingControls drivingControls) {
    // Captured by value, because the template runs after MobileRig has returned.
    return [drivingControls](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddInactiveChild("PlayerController_ForMobile");
        CarControllerInput& input = BeginRig(root);
        // The desktop rig passes 0 here; with touch, the nitrous and gear buttons take 184 units
        // at either side.
        CarStateUI& dashboard = AddDashboard(root, CornerButtonsWidth);
        dashboard.MyCustomControllButtonBoostStateGO = AddTouchControls(root, input, drivingControls).nitrousPanel;
        root.Get<PlayerController>()->InitializeObjects.emplace_back(dashboard);
        return root;
    };
}

// On a drag strip the pedals and the steering could only jump the start or stall the car.
void ProvideRigTemplates(World& world) {
    Vantor::ResourcesSettings& resources = Vantor::B::ResourcesSettings(world);
    resources.PlayerControllerTemplate = DesktopRig();
    // Hidden still builds every scheme. Only the pedals, steering and handbrake stay out of sight,
    // while nitrous, the gears and the tray remain.
    resources.PlayerControllerTemplate_ForMobile = MobileRig(DrivingControls::Hidden);
}
