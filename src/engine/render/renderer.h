#pragma once

namespace engine {

class World;

// Draws the 3D scene through the main camera. The world has this service only when it has a Window.
class Renderer {
public:
    explicit Renderer(World& world) : world_(world) {}

    // Fills the whole screen. It leaves the screen bound with its viewport set, and depth test, culling and blending
    // off.
    void Draw();

private:
    World& world_;
};

}  // namespace engine
