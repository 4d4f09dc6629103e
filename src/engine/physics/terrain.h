#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A map of which surface layers cover the ground. It reaches from its object's position along the world's +x and +z;
// a collider on the same object gives the ground its shape.
class Terrain : public Component {
public:
    // `size` is the width and the length in metres. Every weight starts at zero.
    Terrain(Vec2 size, glm::ivec2 cells, int layers);

    Vec2 Size() const { return size_; }
    glm::ivec2 Cells() const { return cells_; }
    int Layers() const { return layers_; }

    float Weight(glm::ivec2 cell, int layer) const { return weights_.at(Index(cell, layer)); }
    void SetWeight(glm::ivec2 cell, int layer, float weight) { weights_.at(Index(cell, layer)) = weight; }

private:
    size_t Index(glm::ivec2 cell, int layer) const { return (cell.y * cells_.x + cell.x) * layers_ + layer; }

    Vec2 size_;
    glm::ivec2 cells_;
    int layers_;
    std::vector<float> weights_;
};

}  // namespace engine
