#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Assets;
class SceneObject;

// A binary glTF file, converted to the game's axes.
struct Model {
    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        std::shared_ptr<const Mesh> mesh;  // none for an empty
        std::vector<SharedMaterial> materials;
        std::vector<Node> children;
    };

    std::vector<Node> nodes;

    // Read once and kept by the assets. A missing or malformed file is a FatalError that names it.
    static const Model& Load(Assets& assets, std::string_view path);
};

// Gives `parent` a child for each of the model's nodes, under the node's name and with a MeshRenderer where it has
// a mesh. Meshes and materials are shared with every other use of the model.
void AddModel(SceneObject& parent, std::string_view path);

}  // namespace engine
