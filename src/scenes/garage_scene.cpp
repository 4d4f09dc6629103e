#include "scenes/garage_scene.h"

#include "scenes/garage/garage_home.h"
#include "scenes/managers.h"

using namespace engine;

namespace {

void BuildGarage(SceneObject& root) {
    AddManagers(root);
    [[maybe_unused]] GarageHome home = BuildGarageHome(root);
}

}  // namespace

SceneDefinition GarageScene() {
    return {.build = BuildGarage};
}
