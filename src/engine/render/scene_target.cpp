/*
 * Lets the scene be drawn at a lower resolution than the screen. Begin binds an offscreen
 * framebuffer of the scaled size, or the screen itself at full scale, and End stretches the result
 * over the screen. End relies on the choice and size that the preceding Begin stored.
 */
#include "engine/render/scene_target.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

gl::Name NewRenderbuffer(GLenum format, glm::ivec2 size) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    return {name, [](unsigned old) { glDeleteRenderbuffers(1, &old); }};
}

}  // namespace

void SceneTarget::Begin(glm::ivec2 screen, float scale) {
    stretches_ = scale < 1;
    if (!stretches_) return BindScreen(screen);
    // A screen of 1280 x 720 at 0.5 gives 640 x 360. The minimum of 1 keeps a tiny screen from
    // asking for empty storage.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(screen) * scale)), 1);
    // Storage is made anew only when the size changes, not in each frame.
    if (size != size_) {
        size_ = size;
        framebuffer_ = gl::NewFramebuffer();
        color_ = NewRenderbuffer(GL_RGBA8, size);
        depth_ = NewRenderbuffer(GL_DEPTH_COMPONENT24, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
}

void SceneTarget::End(glm::ivec2 screen) const {
    if (stretches_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only colour is copied; the scene's depth stays behind.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The blit leaves the offscreen framebuffer bound for reading and the small viewport set, so
    // both are reset here.
    BindScreen(screen);
}

void SceneTarget::BindScreen(glm::ivec2 screen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
}

}  // namespace engine
