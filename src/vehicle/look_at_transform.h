#pragma once

#include "engine/scene/scene_object.h"

namespace Vantor {

// Keeps a part, such as a damper, pointed at another object.
class LookAtTransform : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TargetTransform;
    engine::Vec3 LocalPositionOffset{0};  // along the parent's axes
    engine::Vec3 RotationOffset{0};       // Euler degrees

    void LateUpdate(float deltaTime) override;
};

}  // namespace Vantor
