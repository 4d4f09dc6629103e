#include "garage/widgets/ui_loading_indicator_rotation.h"

#include "engine/scene/scene_object.h"

using namespace engine;

void UI_LoadingIndicatorRotation::Update(float) {
    const Quat turn = AngleAxis(rotationSpeed * Time().UnscaledDelta(), ForwardAxis);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}
