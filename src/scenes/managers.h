#pragma once

#include "engine/scene/scene_object.h"

// Makes those of the persistent managers that do not exist yet: items, inventory, boosters, selected car, statistics,
// the label localizer and the music player. They are ready when this returns. Every scene but the start-up one begins
// with it.
void AddManagers(engine::SceneObject& scene);

// For the start-up scene.
void AddLocalizer(engine::SceneObject& scene);
void AddMusicPlayer(engine::SceneObject& scene);
