/*
 * Allocates a zeroed weight per cell and layer, with each count held to at least one.
 */
#include "engine/physics/terrain.h"

#include <algorithm>

namespace engine {

Terrain::Terrain(Vec2 size, glm::ivec2 cells, int layers)
    : size_(size),
      cells_(glm::max(cells, 1)),
      layers_(std::max(layers, 1)),
      weights_(static_cast<size_t>(cells_.x * cells_.y * layers_)) {}

}  // namespace engine
