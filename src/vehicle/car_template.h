#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {
class Assets;
}

namespace Vantor {

// The car that a data file describes. The file is checked at once; the model is loaded when the first car is built.
// The car's child "FinishTrigger", at its nose, is tagged "Player".
engine::Template LoadCarTemplate(engine::Assets& assets, const std::string& dataPath);

// Makes a car that is not yet active a quiet exhibit: its engine stays off, and it neither sounds nor smokes.
void ParkForDisplay(engine::SceneObject& car);

}  // namespace Vantor
