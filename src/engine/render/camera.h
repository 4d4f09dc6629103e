#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Looks along its object's forward axis. The screen shows the main camera.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    float fieldOfView = 60;   // degrees, bottom to top
    float nearPlane = 0.15f;  // m
    float farPlane = 8000;    // m
    // Drawn at the screen's full size even where software drawing would draw the scene smaller: a slow scene that is
    // looked at closely can afford it.
    bool everyPixel = false;

    // The first running camera whose object has the main tag, if any.
    static Camera* Main(const World& world);

    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;
};

// A new child with a camera and the main tag.
Camera& AddMainCamera(SceneObject& parent);

}  // namespace engine
