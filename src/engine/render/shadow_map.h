#pragma once

#include <vector>

#include "engine/render/frame.h"

namespace engine {

class MeshRenderer;

// What the sun sees of the ground ahead of the camera.
class ShadowMap {
public:
    ShadowMap(const Assets& assets, const Quality& quality);

    // Leaves its own framebuffer bound.
    void Draw(const Frame& frame, const std::vector<const MeshRenderer*>& renderers);

    const Mat4& Matrix() const { return matrix_; }
    float TexelSize() const { return 2 * reach_ / static_cast<float>(size_); }  // m
    void Bind(int unit) const;

private:
    Mat4 Aim(const Frame& frame) const;

    int size_;
    float reach_;
    gl::Program program_;
    gl::Name depth_ = gl::NewTexture();
    gl::Name framebuffer_ = gl::NewFramebuffer();
    Mat4 matrix_{1};
};

}  // namespace engine
