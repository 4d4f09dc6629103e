#pragma once

#include "engine/scene/scene_object.h"

// The two cars side by side, the rewards, and the way to the garage.
void AddResultScreen(engine::SceneObject& root);
