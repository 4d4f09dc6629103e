#pragma once

#include <map>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/mesh_batch.h"

namespace engine {

class ShadowMap;

// Draws the meshes in view, each part with the cheapest shader that its material allows.
class SurfacePass {
public:
    SurfacePass(const Assets& assets, const Quality& quality, const ShadowMap& shadows)
        : assets_(assets), quality_(quality), shadows_(shadows) {}

    // Chooses and orders what the two draws below show.
    void Prepare(const Frame& frame, const std::vector<const MeshRenderer*>& renderers, const gl::Texture& reflection);
    void DrawOpaque(const Frame& frame) { Draw(frame, opaque_); }
    void DrawTransparent(const Frame& frame) { Draw(frame, transparent_); }

private:
    enum class Shading { Glossy, Matte, Unlit };

    // In this order the shaders run: cars first and the textured ground last, so that few pixels are shaded twice.
    struct Variant {
        bool textured;
        Shading shading;
        bool beyondShadows;

        auto operator<=>(const Variant&) const = default;
    };

    struct Call {
        Variant variant;
        const MeshBatch* batch;
        size_t part;
    };

    void AddCalls(const std::vector<MeshBatch>& batches, bool beyondShadows);
    void Draw(const Frame& frame, const std::vector<Call>& calls);
    const gl::Program& ProgramFor(Variant variant);
    void SetFrame(const gl::Program& program, const Frame& frame) const;
    void SetMaterial(const gl::Program& program, const Material& material, Color emissionColor) const;

    const Assets& assets_;
    const Quality& quality_;
    const ShadowMap& shadows_;
    std::map<Variant, gl::Program> programs_;
    std::vector<MeshBatch> withinShadows_;
    std::vector<MeshBatch> beyondShadows_;
    std::vector<Call> opaque_;
    std::vector<Call> transparent_;
};

}  // namespace engine
