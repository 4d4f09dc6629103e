#pragma once

#include "engine/scene/component.h"

// Spins its object, also over a paused game.
class UI_LoadingIndicatorRotation : public engine::Component {
public:
    float rotationSpeed = 180;  // degrees/s, anticlockwise

    void Update(float deltaTime) override;
};
