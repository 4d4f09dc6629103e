#pragma once

#include "engine/scene/scene_object.h"

// How to start and, in the tutorial, when to shift and how to fire the nitrous.
void AddRaceHints(engine::SceneObject& root);
