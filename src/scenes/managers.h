#pragma once

#include "engine/scene/scene_object.h"

// Makes those of the persistent managers that do not exist yet: items, inventory, boosters, selected car, statistics
// and the label localizer. They are ready when this returns. Every scene but the start-up one begins with it.
void AddManagers(engine::SceneObject& scene);

// The label localizer alone, for the start-up scene.
void AddLocalizer(engine::SceneObject& scene);
