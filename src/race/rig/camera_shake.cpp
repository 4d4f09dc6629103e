/*
 * Moves the camera offset towards random points in a rectangle that grows with speed, and back to
 * the centre when the vehicle is slow.
 */
#include "race/rig/camera_shake.h"

#include "engine/core/random.h"
#include "race/rig/camera_preset.h"

using namespace engine;

void CameraShake::Update(const CameraPreset& preset, float speed, float deltaTime, Random& random) {
    constexpr float Arrived = 1e-10f;  // m^2
    if (!preset.EnableShake) {
        current_ = Vec3(0);
        return;
    }
    // Stays 1 below the starting speed, so the offset settles at the full ShakeSpeed.
    float strength = 1;
    if (speed < preset.MinSpeedForStartShake) {
        target_ = Vec3(0);
    } else {
        strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, speed);
        if (SquaredLength(target_ - current_) < Arrived) {
            const Vec2 radius = preset.ShakeCameraRadius * strength;
            target_ = {random.Range(-radius.x, radius.x), random.Range(-radius.y, radius.y), 0};
        }
    }
    current_ = MoveTowards(current_, target_, strength * preset.ShakeSpeed * deltaTime);
}
