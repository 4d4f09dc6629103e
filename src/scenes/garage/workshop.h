#pragma once

#include "engine/scene/scene_object.h"

// The room, its light and the orbiting camera. Returns the place where the car stands.
engine::SceneObject& AddWorkshop(engine::SceneObject& root);

void PreloadWorkshop(engine::World& world);
// All of them, so that choosing one never waits for a file.
void PreloadCarModels(engine::World& world);
