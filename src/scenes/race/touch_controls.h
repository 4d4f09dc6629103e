#pragma once

#include "engine/scene/scene_object.h"

class CarControllerInput;

// The pedals, the steering and the handbrake of every scheme.
enum class DrivingControls { Hidden, Shown };

// The canvas units that the nitrous button takes along the left edge, and the gears along the right.
inline constexpr float CornerButtonsWidth = 184;

struct TouchControlParts {
    engine::SceneObject& nitrousPanel;
};

// Nitrous under the left thumb, gears under the right, the three steering schemes and the sliding panel.
TouchControlParts AddTouchControls(engine::SceneObject& rig, CarControllerInput& input, DrivingControls driving);
