#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

// Renderers that look alike, drawn together with one call for each part of their mesh.
struct MeshBatch {
    const MeshRenderer* first;
    std::vector<Mesh::Instance> instances;

    size_t PartCount() const;
};

// Keeps the order given, both of the batches and within each.
std::vector<MeshBatch> Batch(const std::vector<const MeshRenderer*>& renderers);

}  // namespace engine
