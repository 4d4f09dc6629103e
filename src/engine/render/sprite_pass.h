#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/frame.h"

namespace engine {

// Draws particles, trails, glows and contact shadows, with one call for each run of a texture.
class SpritePass {
public:
    SpritePass(const Assets& assets, const Quality& quality);

    void DrawOnGround(const Frame& frame, const std::vector<const SpriteEffect*>& effects);
    void DrawInAir(const Frame& frame, const std::vector<const SpriteEffect*>& effects);

private:
    struct Item {
        Sprite sprite;
        const SpriteEffect* effect;
        float depth;     // m ahead of the camera
        float coverage;  // the share of the screen that it fills
    };

    void Collect(const Frame& frame, const std::vector<const SpriteEffect*>& effects, bool onGround);
    void ThinOutSmoke();
    void Draw(const Frame& frame);
    const gl::Texture& TextureAt(const std::string& path);

    const Assets& assets_;
    const Quality& quality_;
    gl::Program program_;
    gl::Geometry geometry_;
    std::map<std::string, gl::Texture> textures_;
    std::vector<Item> items_;
};

}  // namespace engine
