#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

// The room, its light and the orbiting camera. Returns the place where the car stands.
engine::SceneObject& AddWorkshop(engine::SceneObject& root);

// Loads the room and every car, so that choosing one never waits for a file.
std::vector<std::function<void(engine::World&)>> WorkshopPreloadSteps();
