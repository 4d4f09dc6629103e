#pragma once

#include "engine/scene/component.h"

// Spins its object at the pace of game time.
class UI_LoadingIndicatorRotation : public engine::Component {
public:
    float rotationSpeed = 180;  // degrees/s, anticlockwise

    void Update(float deltaTime) override;
};
