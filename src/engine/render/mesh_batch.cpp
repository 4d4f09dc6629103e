/*
 * Finds for each renderer an earlier batch whose first renderer looks alike, or opens a new one,
 * and adds its world matrix there as instance rows.
 */
#include "engine/render/mesh_batch.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Meshes compare by address, so equal shapes in two Mesh objects make two batches.
bool LookAlike(const MeshRenderer& a, const MeshRenderer& b) {
    return &a.GetMesh() == &b.GetMesh() && a.materials == b.materials && a.emissionColor == b.emissionColor;
}

}  // namespace

size_t MeshBatch::PartCount() const {
    return std::min(first->GetMesh().Parts().size(), first->materials.size());
}

std::vector<MeshBatch> Batch(const std::vector<const MeshRenderer*>& renderers) {
    std::vector<MeshBatch> batches;
    for (const MeshRenderer* renderer : renderers) {
        auto batch = std::ranges::find_if(batches, [&](const MeshBatch& b) { return LookAlike(*b.first, *renderer); });
        if (batch == batches.end()) batch = batches.insert(batch, {renderer});
        // glm stores columns, so after the transpose rows[0] is the first row.
        const Mat4 rows = glm::transpose(renderer->Object().WorldMatrix());
        batch->instances.push_back({rows[0], rows[1], rows[2]});
    }
    return batches;
}

}  // namespace engine
