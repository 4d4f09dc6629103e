#pragma once

#include "engine/core/math.h"

namespace engine {
class Random;
}
struct CameraPreset;

// The tremble of the camera at speed: an offset that wanders from one random point to the next.
class CameraShake {
public:
    void Update(const CameraPreset& preset, float speed, float deltaTime, engine::Random& random);
    engine::Vec3 Offset() const { return current_; }

private:
    engine::Vec3 current_{0};
    engine::Vec3 target_{0};
};
