#pragma once

#include "engine/scene/scene_object.h"

namespace Vantor {

// Gives a car its effect component with the emitters at its exhaust pipes and its engine, its tyre mark and its
// sparks.
void AddCarEffects(engine::SceneObject& car);

}  // namespace Vantor
