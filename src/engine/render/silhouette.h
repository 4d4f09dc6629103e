#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// For each part, indices of the shape's own vertices that cast much the same shadow with far fewer triangles.
// A part that all faces up is ground, and gets none.
std::vector<std::vector<uint32_t>> Silhouettes(const Mesh::Shape& shape);

}  // namespace engine
