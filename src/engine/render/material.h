#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/render/gl.h"

namespace engine {

// A picture on a surface. It stays compressed until it is first drawn, so a game with no display never decodes it.
class SurfaceTexture {
public:
    // `content` is that of a PNG or JPEG file, which `name` stands for in errors.
    SurfaceTexture(std::string name, std::string content, gl::Wrap wrap)
        : name_(std::move(name)), content_(std::move(content)), wrap_(wrap) {}

    // The first call settles the filtering, and how many times each side is halved first.
    const gl::Texture& OnGpu(gl::Mipmaps mipmaps, float anisotropy, int halvings) const;

private:
    std::string name_;
    std::string content_;
    gl::Wrap wrap_;
    mutable std::optional<gl::Texture> uploaded_;
};

struct Material {
    std::string name;
    Color color;  // times the texture and the vertex colours
    std::shared_ptr<const SurfaceTexture> texture;
    float metallic = 0;
    float roughness = 1;         // 0 is a mirror; above 0.6 there are no reflections or highlights
    Color emission{0, 0, 0, 1};  // may exceed 1
    bool transparent = false;    // blended by the colour's alpha; up to 0.5 it casts no shadow
    bool doubleSided = false;
    bool unlit = false;  // shown as painted; it casts no shadow
};

// Materials are shared and never changed: to vary one, copy it and put the copy in the slot.
using SharedMaterial = std::shared_ptr<const Material>;

inline SharedMaterial Share(Material material) {
    return std::make_shared<const Material>(std::move(material));
}

}  // namespace engine
