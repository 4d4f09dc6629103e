/*
 * Keeps enabled cameras listed in the Stage service, where Main finds one by its object's tag, and
 * computes the matrix that takes world positions to clip space.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::Main(const World& world) {
    const auto& cameras = world.Service<Stage>().cameras;
    // Cameras are listed in the order they were enabled, so among several with the tag the
    // earliest wins.
    const auto main = std::ranges::find_if(cameras, [](const Camera* c) { return c->Object().tag == MainTag; });
    return main == cameras.end() ? nullptr : *main;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 screen = Service<Screen>().size;
    // At 0 or 180 degrees the projection would degenerate, so the angle is kept inside.
    const float angle = std::clamp(fieldOfView, 1.0f, 179.0f) * DegreesToRadians;
    // Turned at the origin and moved afterwards: far down the strip, position + forward would round the direction.
    const Mat4 turn = glm::lookAtLH(Vec3(0), Object().Forward(), Object().Up());
    return glm::perspectiveLH_NO(angle, screen.x / screen.y, nearPlane, farPlane) *
           glm::translate(turn, -Object().Position());
}

void Camera::OnEnable() {
    Service<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a camera must leave it before it is destroyed.
    std::erase(Service<Stage>().cameras, this);
}

Camera& AddMainCamera(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Main Camera");
    object.tag = Camera::MainTag;
    return object.Add<Camera>();
}

}  // namespace engine
