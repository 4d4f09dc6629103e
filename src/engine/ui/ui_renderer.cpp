/*
 * Turns the canvases into one draw list and plays it back in OpenGL. Prepare fills the list and
 * Draw submits it, so Prepare comes first in a frame; the batches point at textures that textures_
 * owns. Draw uploads all the vertices once, then sets texture, blending and clip for each batch.
 */
#include "engine/ui/ui_renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/assets.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace engine {

UiRenderer::UiRenderer(World& world)
    : world_(world),
      textures_(world.Service<Assets>(), world.Service<Fonts>()),
      flat_(world.Service<Assets>(), "widget"),
      textured_(world.Service<Assets>(), "widget", {"TEXTURED"}),
      geometry_(sizeof(DrawList::Vertex), {{2, offsetof(DrawList::Vertex, position)},
                                           {2, offsetof(DrawList::Vertex, uv)},
                                           {4, offsetof(DrawList::Vertex, color), gl::Attribute::Type::UnitByte}}) {}

void UiRenderer::Prepare() {
    // Must precede painting: it may destroy textures, and the new list will point at them until
    // Draw.
    textures_.Tidy();
    list_.Clear();
    Painter painter(list_, textures_, world_.Service<Screen>().size);
    for (const Canvas* canvas : world_.Service<Ui>().Canvases()) painter.Paint(*canvas);
    hidesScene_ = painter.ScreenIsCovered();
}

void UiRenderer::Draw() {
    if (list_.batches.empty()) return;
    const Vec2 size = world_.Service<Screen>().size;
    glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
    // Uniforms belong to a program, so both get the size before the batches switch between them.
    for (const gl::Program* program : {&flat_, &textured_}) {
        program->Use();
        program->Set("screenSize", size);
    }
    geometry_.SetVertices(list_.vertices);
    geometry_.SetIndices(list_.indices);

    glEnable(GL_SCISSOR_TEST);
    // Colours are premultiplied, so the source is not scaled by alpha again: half-clear white is
    // stored as (0.5, 0.5, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list_.batches) {
        Apply(batch.state);
        geometry_.DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    // Left on, the last clip would also limit later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::Apply(const DrawList::State& state) const {
    (state.texture ? textured_ : flat_).Use();
    if (state.texture) state.texture->Bind();
    (state.blends ? glEnable : glDisable)(GL_BLEND);
    const glm::ivec2 corner = state.clip.min;
    const glm::ivec2 size = state.clip.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace engine
