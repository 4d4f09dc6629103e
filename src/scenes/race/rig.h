#pragma once

#include "engine/scene/scene_object.h"
#include "scenes/race/touch_controls.h"

// The two templates of the player's rig. Each has a PlayerController at its root.
engine::Template DesktopRig();
engine::Template MobileRig(DrivingControls drivingControls);

// Gives the vehicle settings the rigs of a drag race.
void ProvideRigTemplates(engine::World& world);
