#include "scenes/garage_scene.h"

#include "scenes/managers.h"

using namespace engine;

SceneDefinition GarageScene() {
    return {.build = [](SceneObject& root) { AddManagers(root); }};
}
