#include "scenes/startup_scene.h"

#include "engine/scene/world.h"
#include "player/names.h"

using namespace engine;

SceneDefinition StartupScene() {
    return {.build = [](SceneObject& root) { root.GetWorld().Scenes().Load(scene_names::Garage); }};
}
