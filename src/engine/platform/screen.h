#pragma once

#include "engine/core/math.h"

namespace engine {

// The surface the game is drawn on, in pixels, with the origin at the bottom left. It exists with no window too.
struct Screen {
    Vec2 size{1280, 720};
    // What notches and rounded corners take from the left and bottom, and from the right and top.
    Vec2 safeInsetMin{0};
    Vec2 safeInsetMax{0};
};

}  // namespace engine
