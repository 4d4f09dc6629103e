#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/rect.h"

namespace engine {

namespace gl {
class Texture;
}

// A frame's widgets as triangles in screen pixels, back to front, in runs that one draw call can take.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;  // premultiplied
    };

    struct State {
        const gl::Texture* texture = nullptr;  // none: the colours alone
        bool blends = true;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    void Clear();
    void AddConvex(const State& state, std::span<const Vertex> corners);
    // The band between two closed loops of as many vertices.
    void AddRing(const State& state, std::span<const Vertex> outer, std::span<const Vertex> inner);

private:
    void Use(const State& state);
    uint32_t Append(std::span<const Vertex> added);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace engine
