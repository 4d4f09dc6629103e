#pragma once

#include "engine/render/scene_target.h"
#include "engine/render/shadow_map.h"
#include "engine/render/sky_pass.h"
#include "engine/render/sprite_pass.h"
#include "engine/render/surface_pass.h"

namespace engine {

class Camera;
class World;

// Draws the 3D scene through the main camera. The world has this service only when it has a Window.
class Renderer {
public:
    explicit Renderer(World& world);

    // Fills the whole screen. It leaves the screen bound with its viewport set, and depth test, culling and blending
    // off.
    void Draw();

private:
    void DrawScene(const Camera& camera, glm::ivec2 screen);
    // Clears what is bound.
    static void Clear(Vec3 color);

    World& world_;
    Quality quality_;
    ShadowMap shadows_;
    SkyPass sky_;
    SurfacePass surfaces_;
    SpritePass sprites_;
    SceneTarget target_;
};

}  // namespace engine
