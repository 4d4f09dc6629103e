#pragma once

#include "engine/scene/scene_object.h"

class CarStateUI;

// The instruments in the bottom left corner, away from the rival. `clearance` leaves room for a button on their left.
CarStateUI& AddDashboard(engine::SceneObject& rig, float clearance);
