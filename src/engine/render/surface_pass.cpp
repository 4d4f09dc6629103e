/*
 * Turns the visible meshes into draw calls, each tied to a shader variant, and draws them in two
 * lists, opaque and transparent. Prepare culls, batches and sorts, and binds the shadow and
 * reflection maps; the two draws then walk the lists. It relies on the shadow map's matrix for the
 * frame, so the shadows must be drawn before it. Programs are built when a variant is first drawn
 * and kept.
 */
#include "engine/render/surface_pass.h"

#include <algorithm>
#include <ranges>

#include "engine/render/shadow_map.h"
#include "engine/render/srgb.h"

namespace engine {
namespace {

// Prepare binds the last two units once for both draws, so nothing in between may bind other
// textures there. The first changes with the material.
enum Unit { TextureUnit, ShadowUnit, ReflectionUnit };

constexpr float RoughestGloss = 0.6f;

// Nearest first by their far ends, which puts what stands on the ground before the ground.
std::vector<const MeshRenderer*> InView(const Frame& frame, const std::vector<const MeshRenderer*>& renderers,
                                        float smallestAngle) {
    std::vector<std::pair<float, const MeshRenderer*>> seen;
    for (const MeshRenderer* renderer : renderers) {
        const Bounds& box = renderer->WorldBounds();
        const float distance = glm::distance(box.Center(), frame.viewpoint.position);
        // The box's diagonal over its distance approximates the angle it fills. With a
        // smallestAngle of 0.01, a 1 m box is dropped from 100 m on.
        const float size = glm::length(box.Size());
        if (size > distance * smallestAngle && frame.frustum.Touches(box))
            seen.emplace_back(distance + size / 2, renderer);
    }
    // A 5 m car with its centre 10 m away sorts at 12.5, while a 200 m stretch of ground at the
    // same distance sorts at 110 and comes later.
    std::ranges::stable_sort(seen, {}, [](const auto& entry) { return entry.first; });
    const auto sorted = std::views::values(seen);
    return {sorted.begin(), sorted.end()};
}

}  // namespace

void SurfacePass::Prepare(const Frame& frame, const std::vector<const MeshRenderer*>& renderers,
                          const gl::Texture& reflection) {
    const Frustum shadowed(shadows_.Matrix());
    std::vector<const MeshRenderer*> within;
    std::vector<const MeshRenderer*> beyond;
    for (const MeshRenderer* renderer : InView(frame, renderers, quality_.smallestAngle)) {
        (shadowed.Touches(renderer->WorldBounds()) ? within : beyond).push_back(renderer);
    }
    // The calls point into these two vectors, so they are members and must not change until both
    // draws are done.
    withinShadows_ = Batch(within);
    beyondShadows_ = Batch(beyond);

    opaque_.clear();
    transparent_.clear();
    AddCalls(withinShadows_, false);
    AddCalls(beyondShadows_, true);
    // Grouping by variant saves program switches, and a stable sort keeps the earlier order within
    // each group.
    std::ranges::stable_sort(opaque_, {}, &Call::variant);
    // Blending needs the far before the near. Reversal also puts calls beyond the shadow map ahead
    // of those within it.
    std::ranges::reverse(transparent_);

    shadows_.Bind(ShadowUnit);
    reflection.Bind(ReflectionUnit);
}

void SurfacePass::AddCalls(const std::vector<MeshBatch>& batches, bool beyondShadows) {
    for (const MeshBatch& batch : batches) {
        for (size_t part = 0; part < batch.PartCount(); ++part) {
            const Material* material = batch.first->materials[part].get();
            if (!material) continue;
            const Shading lit = material->roughness <= RoughestGloss ? Shading::Glossy : Shading::Matte;
            // Unlit parts ignore shadows, so they count as beyond them wherever they are and share
            // one variant instead of two.
            const Variant variant{material->texture != nullptr, material->unlit ? Shading::Unlit : lit,
                                  beyondShadows || material->unlit};
            (material->transparent ? transparent_ : opaque_).push_back({variant, &batch, part});
        }
    }
}

void SurfacePass::Draw(const Frame& frame, const std::vector<Call>& calls) {
    const gl::Program* current = nullptr;
    for (const Call& call : calls) {
        const gl::Program& program = ProgramFor(call.variant);
        // Uniforms belong to a program, so the frame's values are set again on each switch.
        // Comparing addresses works because a std::map leaves its entries in place when others are
        // added.
        if (std::exchange(current, &program) != &program) SetFrame(program, frame);
        const MeshRenderer& renderer = *call.batch->first;
        SetMaterial(program, *renderer.materials[call.part], renderer.emissionColor);
        renderer.GetMesh().Draw(call.part, call.batch->instances);
    }
}

const gl::Program& SurfacePass::ProgramFor(Variant variant) {
    if (const auto built = programs_.find(variant); built != programs_.end()) return built->second;
    // Indexed by Shading, so the names must keep the enum's order.
    constexpr const char* ShadingNames[] = {"GLOSSY", "MATTE", "UNLIT"};
    std::vector<std::string> defines{ShadingNames[static_cast<int>(variant.shading)]};
    if (variant.textured) defines.emplace_back("TEXTURED");
    if (!variant.beyondShadows) defines.emplace_back("SHADOWED");
    if (quality_.softShadows) defines.emplace_back("SOFT_SHADOWS");
    return programs_.try_emplace(variant, assets_, "surface", defines).first->second;
}

void SurfacePass::SetFrame(const gl::Program& program, const Frame& frame) const {
    const Lighting& lighting = frame.lighting;
    program.Use();
    program.Set("uViewProjection", frame.viewProjection);
    program.Set("uEye", frame.viewpoint.position);
    program.Set("uSunDirection", lighting.sunDirection);
    program.Set("uSunLight", frame.Exposed(lighting.sunColor));
    program.Set("uSkyLight", frame.Exposed(lighting.skyAmbient));
    program.Set("uGroundLight", frame.Exposed(lighting.groundAmbient));
    // Fog is encoded for the screen here and gets no exposure, unlike the three lights above.
    program.Set("uFogColor", LinearToSrgb(lighting.fogColor));
    program.Set("uFogDensity", lighting.fogDensity);
    program.Set("uShadowMatrix", shadows_.Matrix());
    program.Set("uShadowTexel", shadows_.TexelSize());
    program.Set("uTexture", TextureUnit);
    program.Set("uShadowMap", ShadowUnit);
    program.Set("uReflection", ReflectionUnit);
}

void SurfacePass::SetMaterial(const gl::Program& program, const Material& material, Color emissionColor) const {
    const Color color = material.color;
    const Color glow = material.emission * emissionColor;
    // An opaque material's alpha is ignored and sent as 1.
    program.Set("uColor", Vec4(color.r, color.g, color.b, material.transparent ? color.a : 1));
    // Squaring roughly undoes the screen's curve, turning a colour value of 0.5 into 0.25 of
    // light.
    program.Set("uEmission", Vec3(glow.r * glow.r, glow.g * glow.g, glow.b * glow.b));
    program.Set("uMetallic", material.metallic);
    program.Set("uRoughness", material.roughness);
    program.Set("uDoubleSided", material.doubleSided ? 1.0f : 0.0f);
    // The same test chose the TEXTURED variant, so a part with no texture can leave the last one
    // bound.
    if (material.texture)
        material.texture->OnGpu(quality_.mipmaps, quality_.anisotropy, quality_.textureHalvings).Bind(TextureUnit);
    gl::CullBackFaces(!material.doubleSided);
}

}  // namespace engine
