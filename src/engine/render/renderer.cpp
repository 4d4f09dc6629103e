/*
 * Draws a frame in a fixed order of passes. Shadows come first, then the scene target is opened
 * and filled with opaque surfaces and the sky, then the blended passes follow with depth writes
 * off: sprites on the ground, transparent surfaces, sprites in the air. The passes share the GL
 * state that BeginSolids and BeginBlending set, and EndScene puts it back before the target is
 * shown on the screen.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/assets.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/srgb.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A cheaper set for when the processor does the drawing. A scene scale of 0.5 alone leaves a
// quarter of the pixels to shade.
constexpr Quality SoftwareQuality{.shadowMapSize = 512,
                                  .shadowReach = 26,
                                  .softShadows = false,
                                  .mipmaps = gl::Mipmaps::Nearest,
                                  .spriteMipmaps = gl::Mipmaps::None,
                                  .anisotropy = 1,
                                  .smallestAngle = 0.022f,
                                  .smokeCoverage = 0.8f,
                                  .sceneScale = 0.5f,
                                  .textureHalvings = 1};

Quality QualityFor(const Window& window) {
    if (window.IsSoftware()) return SoftwareQuality;
    Quality quality;
    if (!window.HasExtension("GL_EXT_texture_filter_anisotropic")) quality.anisotropy = 1;
    return quality;
}

void BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // A scissor left on would also cut the clears and the final copy to the screen.
    glDisable(GL_SCISSOR_TEST);
    // Meshes run clockwise seen from outside, whereas GL takes counterclockwise as the front by
    // default.
    glFrontFace(GL_CW);
}

// The screen's own alpha stays 1, or a desktop would show through the window.
void BeginBlending(GLenum sourceFactor) {
    // Blended things are still hidden by solid ones in front, but do not hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The alpha factors keep a 1 in the target: a source of 0.3 gives 0.3 + 1 * 0.7.
    glBlendFuncSeparate(sourceFactor, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void EndScene() {
    // glClear obeys the depth mask, so with it off the next frame would keep this frame's depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    gl::CullBackFaces(false);
}

}  // namespace

// Members are initialised in the order the class declares them, so quality_ must stay ahead of the
// passes and shadows_ ahead of surfaces_.
Renderer::Renderer(World& world)
    : world_(world),
      quality_(QualityFor(world.Service<Window>())),
      shadows_(world.Service<Assets>(), quality_),
      sky_(world.Service<Assets>(), quality_),
      surfaces_(world.Service<Assets>(), quality_, shadows_),
      sprites_(world.Service<Assets>(), quality_) {}

void Renderer::Draw() {
    const glm::ivec2 screen = world_.Service<Screen>().size;
    if (const Camera* camera = Camera::Main(world_)) {
        DrawScene(*camera, screen);
    } else {
        SceneTarget::BindScreen(screen);
        Clear(Vec3(0));
    }
}

void Renderer::DrawScene(const Camera& camera, glm::ivec2 screen) {
    const Stage& stage = world_.Service<Stage>();
    const SceneObject& eye = camera.Object();
    const Lighting withoutSky;
    // The last sky on the stage's list lights the scene; without one, a default Lighting does.
    const Frame frame{{eye.Position(), eye.Right(), eye.Up(), eye.Forward()},
                      camera.ViewProjection(),
                      stage.skies.empty() ? withoutSky : stage.skies.back()->GetLighting()};
    sky_.Prepare(frame.lighting);

    BeginSolids();
    shadows_.Draw(frame, stage.meshes);
    // Binds its own framebuffer and viewport, so it has to come after the shadows and before the
    // clear.
    target_.Begin(screen, camera.everyPixel ? 1 : quality_.sceneScale);
    Clear(LinearToSrgb(frame.lighting.fogColor));
    surfaces_.Prepare(frame, stage.meshes, sky_.Reflection());
    surfaces_.DrawOpaque(frame);
    sky_.Draw(frame);

    // A factor of one takes the source colour as already multiplied by its alpha; GL_SRC_ALPHA
    // below multiplies it while blending.
    BeginBlending(GL_ONE);
    sprites_.DrawOnGround(frame, stage.effects);
    BeginBlending(GL_SRC_ALPHA);
    surfaces_.DrawTransparent(frame);
    BeginBlending(GL_ONE);
    sprites_.DrawInAir(frame, stage.effects);
    EndScene();
    target_.End(screen);
}

void Renderer::Clear(Vec3 color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
