#pragma once

#include "engine/scene/scene_object.h"

class CarStateUI;

// The instruments in the bottom right corner. `clearance` keeps that many canvas units on their right free for buttons.
CarStateUI& AddDashboard(engine::SceneObject& rig, float clearance);
