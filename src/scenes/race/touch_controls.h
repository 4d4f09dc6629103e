#pragma once

#include "engine/scene/scene_object.h"
#include "scenes/theme/style.h"

class CarControllerInput;

// The pedals, the steering and the handbrake of every scheme.
enum class DrivingControls { Hidden, Shown };

// The canvas units that the nitrous button takes along the left edge, and the gears along the right.
inline constexpr float CornerButtonsWidth = 184;

// The race's tray of buttons in the top right corner, two to a row. The race's top centre keeps clear of it by its
// width and a gap on either side, so that even at 4:3 the open tray covers neither the clock nor a hint.
inline constexpr int TrayColumns = 2;
constexpr float TrayWidth(int columns) {
    return static_cast<float>(columns) * (theme::ThumbSize + theme::SmallGap) + theme::SmallGap;
}
inline constexpr float TrayClearance = theme::Gap + TrayWidth(TrayColumns) + theme::Gap;

struct TouchControlParts {
    engine::SceneObject& nitrousPanel;
};

// Nitrous under the left thumb, gears under the right, the three steering schemes and the sliding panel.
TouchControlParts AddTouchControls(engine::SceneObject& rig, CarControllerInput& input, DrivingControls driving);
