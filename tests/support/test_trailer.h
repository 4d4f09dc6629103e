#pragma once

#include "engine/core/math.h"
#include "vehicle/trailer/trailer_controller.h"

// The trailer's end of a hitch: a trigger cube of 1.2 m on the layer that a car's tow ball looks for, at this place
// on the trailer.
engine::SceneObject& AddTrailerHitch(Vantor::TrailerController& trailer, engine::Vec3 localPosition, int layer);
