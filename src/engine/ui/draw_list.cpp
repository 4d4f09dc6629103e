/*
 * Collects triangles and the runs of them that share one state. AddConvex and AddRing first pick
 * the batch with Use, then append their vertices, then index them; a triangle lengthens the last
 * batch, so that order matters. The indices only grow until Clear, which keeps each batch's
 * firstIndex valid.
 */
#include "engine/ui/draw_list.h"

namespace engine {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

// Zigzags from both ends of the loop, which makes fewer long slivers than a fan.
void DrawList::AddConvex(const State& state, std::span<const Vertex> corners) {
    Use(state);
    uint32_t low = Append(corners);
    for (uint32_t high = low + static_cast<uint32_t>(corners.size()) - 1; low + 1 < high; ++low, --high) {
        // Five corners give (0, 1, 4), (1, 3, 4) and then (1, 2, 3).
        AddTriangle(low, low + 1, high);
        if (low + 2 < high) AddTriangle(low + 1, high - 1, high);
    }
}

void DrawList::AddRing(const State& state, std::span<const Vertex> outer, std::span<const Vertex> inner) {
    Use(state);
    const uint32_t firstOuter = Append(outer);
    const uint32_t firstInner = Append(inner);
    for (uint32_t i = 0, count = static_cast<uint32_t>(outer.size()); i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        AddTriangle(firstOuter + i, firstOuter + next, firstInner + i);
        AddTriangle(firstOuter + next, firstInner + next, firstInner + i);
    }
}

void DrawList::Use(const State& state) {
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order.
    if (batches.empty() || batches.back().state != state) batches.push_back({state, indices.size()});
}

uint32_t DrawList::Append(std::span<const Vertex> added) {
    vertices.insert(vertices.end(), added.begin(), added.end());
    return static_cast<uint32_t>(vertices.size() - added.size());
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

}  // namespace engine
