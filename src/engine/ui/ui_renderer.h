#pragma once

#include "engine/ui/draw_list.h"
#include "engine/ui/ui_textures.h"

namespace engine {

class World;

// Draws the canvases over the 3D scene. The world has this service only when it has a Window.
class UiRenderer {
public:
    explicit UiRenderer(World& world);

    // Decodes a PNG or a JPEG ahead of the frame that first shows it.
    void Preload(const std::string& path) { textures_.PictureOf(path, {}, false); }

    // Works out what Draw will draw.
    void Prepare();
    // Nothing of the 3D scene would show.
    bool HidesScene() const { return hidesScene_; }
    void Draw();

private:
    void Apply(const DrawList::State& state) const;

    World& world_;
    UiTextures textures_;
    gl::Program flat_;
    gl::Program textured_;
    gl::Geometry geometry_;
    DrawList list_;
    bool hidesScene_ = false;
};

}  // namespace engine
