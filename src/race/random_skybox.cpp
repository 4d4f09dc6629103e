/*
 * Adds a sky picked at random from the list to its own object, or only warns when the list is
 * empty.
 */
#include "race/random_skybox.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sky.h"
#include "engine/scene/scene_object.h"

using namespace engine;

void RandomSkybox::Start() {
    if (skyboxes.empty()) return LogWarning("Skyboxes array is empty! Please assign materials.");
    Object().Add<Sky>(skyboxes[Service<Random>().Range(0, static_cast<int>(skyboxes.size()))]);
}
