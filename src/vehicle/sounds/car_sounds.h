#pragma once

#include "engine/scene/scene_object.h"

namespace Vantor {

struct CarData;

// Gives a car its sound component, its sources and its clips: the engine of its data, the turbo, the nitrous, the wind,
// the tyres and every hit.
void AddCarSounds(engine::SceneObject& car, const CarData& data);

}  // namespace Vantor
