/*
 * Sets up a game with a ground plane and one car, and gives tests short ways to bind the player
 * rig and work its controls.
 */
#include "race/rig/rig_bench.h"

#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "scenes/race/rig.h"
#include "vehicle/car_template.h"
#include "vehicle/settings.h"

using namespace engine;
using namespace Vantor;

// The base game must exist before BuildCar() runs, because the car is created in its scene.
RigBench::RigBench(GameSetup gameSetup) : TestGame(std::move(gameSetup)), car(BuildCar()) {
    B::ResourcesSettings(World()).PlayerControllerTemplate_ForMobile = MobileRig(DrivingControls::Shown);
}

CarController& RigBench::BuildCar() {
    OpenManagersOnly();
    Scene().AddChild("Ground").Add<PlaneCollider>();
    SceneObject& object = LoadCarTemplate(Service<Assets>(), "data/cars/marlow.json")(Scene());
    auto& built = *object.Get<CarController>();
    // Fitted before the car is activated, so it starts with both.
    built.Engine.EnableTurbo = built.Engine.EnableBoost = true;
    object.SetActive(true);
    return built;
}

PlayerController& RigBench::Bind() {
    PlayerController& rig = PlayerController::GetOrCreatePlayerController(World());
    rig.Initialize(&car);
    Step();
    return rig;
}

Vec2 RigBench::Hold(int id, std::string_view widget) {
    const Vec2 place = Reach(GetWidget(widget));
    Finger(id, PointerPhase::Down, place);
    return place;
}

void RigBench::Launch() {
    car.SetCurrentGear(1);
    // Input() looks inside the rig, so Bind() has to come first.
    Input().SetAcceleration(1);
}
