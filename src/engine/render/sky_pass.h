#pragma once

#include <optional>
#include <string>

#include "engine/render/frame.h"

namespace engine {

// The panorama behind everything, and the map of it that glossy surfaces reflect.
class SkyPass {
public:
    SkyPass(const Assets& assets, const Quality& quality);

    // Loads the panorama when it is another than last frame's.
    void Prepare(const Lighting& lighting);
    const gl::Texture& Reflection() const { return *reflection_; }
    // Fills what nothing has been drawn over, down to just below the horizon.
    void Draw(const Frame& frame) const;

private:
    const Assets& assets_;
    int halvings_;
    gl::Program program_;
    gl::Geometry dome_;
    std::string path_;
    std::optional<gl::Texture> panorama_;
    std::optional<gl::Texture> reflection_;
};

}  // namespace engine
