#include "engine/render/silhouette.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr float Cell = 0.11f;           // m; about two texels of the shadow map
constexpr float SteepestGround = 0.8f;  // the normal's y on a slope of 37°

// For each vertex, the first one in the same cell of a grid.
std::vector<uint32_t> Merged(const std::vector<Vec3>& vertices) {
    std::unordered_map<uint64_t, uint32_t> firstInCell;
    std::vector<uint32_t> merged;
    for (const Vec3 vertex : vertices) {
        uint64_t cell = 0;
        for (int axis = 0; axis < 3; ++axis) cell = cell << 21 | (RoundToInt(vertex[axis] / Cell) & 0x1FFFFF);
        merged.push_back(firstInCell.try_emplace(cell, merged.size()).first->second);
    }
    return merged;
}

}  // namespace

std::vector<std::vector<uint32_t>> Silhouettes(const Mesh::Shape& shape) {
    const std::vector<uint32_t> merged = Merged(shape.vertices);
    std::vector<std::vector<uint32_t>> silhouettes;
    for (const Mesh::Part& part : shape.parts) {
        std::vector<uint32_t>& kept = silhouettes.emplace_back();
        const auto indices = std::span(shape.indices).subspan(part.first, part.count);
        if (std::ranges::all_of(indices, [&](uint32_t i) { return shape.normals[i].y > SteepestGround; })) continue;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t a = merged[indices[i]], b = merged[indices[i + 1]], c = merged[indices[i + 2]];
            if (a != b && b != c && c != a) kept.insert(kept.end(), {a, b, c});
        }
    }
    return silhouettes;
}

}  // namespace engine
