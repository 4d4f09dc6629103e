#pragma once

#include <vector>

#include "engine/core/random.h"

namespace engine {

class Camera;
class MeshRenderer;
class Sky;
class SpriteEffect;

// The running components that make up the 3D picture, oldest first. They enter and leave by themselves.
// The world has this service with no display too.
struct Stage {
    std::vector<Camera*> cameras;
    std::vector<const Sky*> skies;
    std::vector<const MeshRenderer*> meshes;
    std::vector<const SpriteEffect*> effects;
    // Apart from the game's source, so that what is seen cannot change a race or a prize.
    Random random{1};
};

}  // namespace engine
