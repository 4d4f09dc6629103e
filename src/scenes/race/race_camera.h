#pragma once

#include "engine/scene/scene_object.h"

class CameraController;
class CarControllerInput;

// The follow camera with its pivots and its four views.
CameraController& AddRaceCamera(engine::SceneObject& rig, CarControllerInput& input);
