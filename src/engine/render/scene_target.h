#pragma once

#include "engine/render/gl.h"

namespace engine {

// Where the 3D scene is drawn: the screen itself, or, at a scale below 1, a smaller picture that is then stretched
// over the screen, each of its pixels repeated. Software drawing spends most of its time on fragments, and repeating
// pixels keeps the stretch itself cheap there, where filtering them costs a quarter of a frame. The widgets are drawn
// afterwards at the screen's own size and stay sharp.
class SceneTarget {
public:
    // Binds the picture, this share of a screen of this many pixels across, and sets its viewport.
    void Begin(glm::ivec2 screen, float scale);
    // Puts the picture on the screen, if it is not already there, and leaves the screen bound with its viewport set.
    void End(glm::ivec2 screen) const;

    // Binds the screen itself and sets its viewport.
    static void BindScreen(glm::ivec2 screen);

private:
    bool stretches_ = false;  // this frame
    glm::ivec2 size_{0};
    gl::Name framebuffer_{0, nullptr};
    gl::Name color_{0, nullptr};
    gl::Name depth_{0, nullptr};
};

}  // namespace engine
