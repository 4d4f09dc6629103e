/*
 * Turns a cached model into scene objects: Load reads and converts the file on first use, then
 * AddNodes walks the node tree and builds a matching tree of children.
 */
#include "engine/render/model.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/render/gltf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void AddNodes(SceneObject& parent, const std::vector<Model::Node>& nodes) {
    for (const Model::Node& node : nodes) {
        SceneObject& object = parent.AddChild(node.name);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        // A node without a mesh still becomes an object, because its children's poses are relative
        // to it.
        if (node.mesh) object.Add<MeshRenderer>(node.mesh, node.materials);
        AddNodes(object, node.children);
    }
}

}  // namespace

const Model& Model::Load(Assets& assets, std::string_view path) {
    // The file is read inside the callback, so a cached model costs no reading.
    return assets.Cached<Model>(path, [&] { return ReadGltf(assets.Read(path), fmt::format("assets/{}", path)); });
}

void AddModel(SceneObject& parent, std::string_view path) {
    AddNodes(parent, Model::Load(parent.GetWorld().Service<Assets>(), path).nodes);
}

}  // namespace engine
