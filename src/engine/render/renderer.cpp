#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace engine {

void Renderer::Draw() {
    const glm::ivec2 size = world_.Service<Screen>().size;
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
