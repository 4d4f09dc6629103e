#include "engine/render/material.h"

#include "engine/render/picture.h"

namespace engine {

const gl::Texture& SurfaceTexture::OnGpu(gl::Mipmaps mipmaps, float anisotropy) const {
    if (!uploaded_) uploaded_.emplace(DecodePicture(content_, name_), gl::Sampling{wrap_, mipmaps, anisotropy});
    return *uploaded_;
}

}  // namespace engine
