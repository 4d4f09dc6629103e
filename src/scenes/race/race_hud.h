#pragma once

#include "engine/scene/scene_object.h"

class RaceManager;
namespace Vantor {
class GameController;
}

// Both cars' progress, the clock, the countdown and, for developers, the readouts.
void AddRaceHud(engine::SceneObject& root, Vantor::GameController& setUp, RaceManager& race);
