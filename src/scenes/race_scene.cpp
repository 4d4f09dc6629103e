#include "scenes/race_scene.h"

#include "scenes/managers.h"

using namespace engine;

SceneDefinition RaceScene() {
    return {.build = [](SceneObject& root) { AddManagers(root); }};
}
