/*
 * Lists a mesh on the Stage while its component is enabled, caches its world bounds by pose
 * version, and copies a shared mesh when it is first to be changed.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {

Mesh& MeshRenderer::OwnMesh() {
    if (!ownMesh_) {
        const auto copy = std::make_shared<Mesh>(*mesh_);
        // mesh_ owns the copy but points to const, so this pointer is what later calls write
        // through.
        ownMesh_ = copy.get();
        mesh_ = copy;
    }
    return *ownMesh_;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const uint32_t version = Object().PoseVersion();
    // An own mesh can change while the pose stays, so its bounds are transformed anew on each
    // call.
    if (std::exchange(boundsPoseVersion_, version) != version || ownMesh_) {
        worldBounds_ = mesh_->GetBounds().Transformed(Object().WorldMatrix());
    }
    return worldBounds_;
}

bool MeshRenderer::IsVisible() const {
    return IsRunning() && std::ranges::any_of(Service<Stage>().cameras, [this](const Camera* camera) {
               return Frustum(camera->ViewProjection()).Touches(WorldBounds());
           });
}

void MeshRenderer::OnEnable() {
    Service<Stage>().meshes.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Service<Stage>().meshes, this);
}

}  // namespace engine
