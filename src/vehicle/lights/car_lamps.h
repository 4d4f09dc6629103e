#pragma once

#include "engine/scene/scene_object.h"

namespace Vantor {

// Makes lamps of a car model's lamp nodes, with a glow in front of each, and gives the car its lighting.
void AddCarLamps(engine::SceneObject& car);

}  // namespace Vantor
