/*
 * Decodes a surface's compressed picture on demand, shrinks it and keeps the uploaded texture for
 * later calls.
 */
#include "engine/render/material.h"

#include "engine/render/picture.h"

namespace engine {

const gl::Texture& SurfaceTexture::OnGpu(gl::Mipmaps mipmaps, float anisotropy, int halvings) const {
    if (uploaded_) return *uploaded_;
    Picture picture = DecodePicture(content_, name_);
    // Two halvings take a side of 1024 texels to 256.
    for (int i = 0; i < halvings; ++i) picture = Halved(picture);
    return uploaded_.emplace(picture, gl::Sampling{wrap_, mipmaps, anisotropy});
}

}  // namespace engine
