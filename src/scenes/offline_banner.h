#pragma once

#include "engine/scene/scene_object.h"

// A strip that says so while the device is offline. It only informs, and lets taps through to what lies around it.
void AddOfflineBanner(engine::SceneObject& root);
