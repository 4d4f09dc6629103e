/*
 * Draws the scene's depth as the sun sees it into a square texture, which surfaces are later
 * tested against. Draw first aims an orthographic box at the ground ahead of the camera, then
 * keeps the casters that matter and draws their silhouettes. The matrix it stores stays in force
 * until the next Draw, so whatever reads Matrix() for a frame has to run after it.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/mesh_batch.h"

namespace engine {
namespace {

constexpr float LeadShare = 0.55f;    // of the reach, by which the centre lies ahead of the camera
constexpr float TallestReceiver = 3;  // m
constexpr float FurthestCaster = 90;  // m toward the sun

bool CastsShadow(const Material* material) {
    // A null material casts nothing, and glass casts a shadow from an alpha above 0.5, so exactly
    // 0.5 casts none.
    return material && !material->unlit && (!material->transparent || material->color.a > 0.5f);
}

// The box around a caster and the shadow it throws on the ground.
Bounds WithItsShadow(Bounds box, Vec3 sun) {
    // Slides the box along the light until its top reaches y = 0. With the sun at (-0.36, 0.8,
    // -0.48) and a top at 4 m, the shift is (1.8, -4, 2.4). This needs sun.y above 0, which
    // Sky::Awake enforces.
    const Vec3 fall = -sun * (std::max(box.max.y, 0.0f) / sun.y);
    box.Encapsulate(Bounds{box.min + fall, box.max + fall});
    return box;
}

}  // namespace

ShadowMap::ShadowMap(const Assets& assets, const Quality& quality)
    : size_(quality.shadowMapSize), reach_(quality.shadowReach), program_(assets, "shadow") {
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size_, size_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, linear filtering blends the results of depth tests instead of depths,
    // which softens edges. Without it, a depth texture may not be filtered linearly in GLES 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth_);
}

Mat4 ShadowMap::Aim(const Frame& frame) const {
    const Vec3 sun = frame.lighting.sunDirection;
    // The view turns about the world's origin and ignores the camera, so the texel grid that the
    // centre snaps to stays put while the camera moves. Under a sun almost overhead, UpAxis would
    // be parallel to the view and give no usable basis.
    const Mat4 turn = glm::lookAtLH(Vec3(0), -sun, sun.y < 0.999f ? UpAxis : ForwardAxis);
    const Vec3 ahead = frame.viewpoint.position + frame.viewpoint.forward * reach_ * LeadShare;
    const Vec3 center = turn * Vec4(ahead.x, 0, ahead.z, 1);
    // A low sun sees the ground foreshortened, so the map needs less height for the same reach.
    const Vec2 half(reach_, reach_ * sun.y + TallestReceiver * std::sqrt(std::max(0.0f, 1 - sun.y * sun.y)));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec2 texel = 2.0f * half / static_cast<float>(size_);
    const Vec2 snapped = glm::round(Vec2(center) / texel) * texel;
    return glm::orthoLH_NO(snapped.x - half.x, snapped.x + half.x, snapped.y - half.y, snapped.y + half.y,
                           center.z - FurthestCaster, center.z + 1.5f * reach_) *
           turn;
}

void ShadowMap::Draw(const Frame& frame, const std::vector<const MeshRenderer*>& renderers) {
    matrix_ = Aim(frame);
    const Frustum sunlit(matrix_);
    std::vector<const MeshRenderer*> casters;
    for (const MeshRenderer* renderer : renderers) {
        const Bounds& box = renderer->WorldBounds();
        // A caster outside the camera's view still counts if its shadow may fall into it.
        if (sunlit.Touches(box) && frame.frustum.Touches(WithItsShadow(box, frame.lighting.sunDirection))) {
            casters.push_back(renderer);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    program_.Use();
    program_.Set("uViewProjection", matrix_);
    for (const MeshBatch& batch : Batch(casters)) {
        for (size_t part = 0; part < batch.PartCount(); ++part) {
            const Material* material = batch.first->materials[part].get();
            if (!CastsShadow(material)) continue;
            gl::CullBackFaces(!material->doubleSided);
            batch.first->GetMesh().DrawSilhouette(part, batch.instances);
        }
    }
}

}  // namespace engine
