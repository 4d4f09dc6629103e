/*
 * Adds a turn in proportion to the frame's time at each update, and normalizes the result so that
 * rounding errors do not build up over many frames.
 */
#include "garage/widgets/ui_loading_indicator_rotation.h"

#include "engine/scene/scene_object.h"

using namespace engine;

void UI_LoadingIndicatorRotation::Update(float deltaTime) {
    const Quat turn = AngleAxis(rotationSpeed * deltaTime, ForwardAxis);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}
