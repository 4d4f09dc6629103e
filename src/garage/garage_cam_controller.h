#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
struct Touch;
}

// Orbits its object around a target with one finger, and zooms with two.
class GarageCamController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;  // none: the camera stays where it is
    float xRotation = 0;                      // degrees of yaw
    float yRotation = 0;                      // degrees of pitch
    float distanceToTarget = 6;               // m
    float sensitivity = 7.5f;                 // degrees per pixel, per second of frame time
    float sharpness = 6;                      // 1/s
    bool inverseRot = true;
    float minYAngle = 0;
    float maxYAngle = 0;
    float minDistance = 4;
    float maxDistance = 7;
    bool isRotating = false;  // a drag that began off the interface is under way

    void Start() override;
    void Update(float deltaTime) override;

    void UpdateRotation(engine::Vec2 delta);
    // -1 asks about the mouse pointer.
    bool IsPointerOverUIObject(int fingerId) const;

private:
    void Orbit(const engine::Touch& touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void NoticeLiftedFinger();
    void FollowTarget(float deltaTime);
};
