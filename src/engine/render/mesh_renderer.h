#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

// Shows a mesh at its object's pose. Disable it to hide the mesh.
class MeshRenderer : public Component {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<SharedMaterial> slots)
        : materials(std::move(slots)), mesh_(std::move(mesh)) {}

    // One slot for each part of the mesh. A part whose slot is empty is not drawn.
    std::vector<SharedMaterial> materials;
    // Multiplies the emission of the materials, for this renderer alone. Black puts it out.
    Color emissionColor;

    const Mesh& GetMesh() const { return *mesh_; }
    // The mesh to change. The first call makes it a copy that no other renderer has.
    Mesh& OwnMesh();

    const Bounds& WorldBounds() const;
    // Running and in the view of any camera. It answers with no display too.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    Mesh* ownMesh_ = nullptr;
    mutable Bounds worldBounds_;
    mutable std::optional<uint32_t> boundsPoseVersion_;
};

}  // namespace engine
