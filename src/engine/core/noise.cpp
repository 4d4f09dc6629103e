/*
 * Blends the slopes of four lattice gradients around a point into one smooth value. Nothing is
 * stored: GradientAt hashes each corner's coordinates, so neighbouring cells agree on the corners
 * they share.
 */
#include "engine/core/noise.h"

#include <cstdint>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float Diagonal = 0.70710678f;

// One of eight directions, fixed for each point of the lattice.
Vec2 GradientAt(Vec2 corner) {
    constexpr Vec2 Directions[] = {{1, 0},  {Diagonal, Diagonal},   {0, 1},  {-Diagonal, Diagonal},
                                   {-1, 0}, {-Diagonal, -Diagonal}, {0, -1}, {Diagonal, -Diagonal}};
    uint32_t hash = static_cast<uint32_t>(RoundToInt(corner.x)) * 0x9E3779B1u ^
                    static_cast<uint32_t>(RoundToInt(corner.y)) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return Directions[hash >> 29];
}

float Smooth(float t) {
    // The first and second derivatives are zero at 0 and 1, so cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 within = Vec2(x, y) - cell;
    const auto slope = [&](Vec2 corner) { return glm::dot(GradientAt(cell + corner), within - corner); };
    const float below = Lerp(slope({0, 0}), slope({1, 0}), Smooth(within.x));
    const float above = Lerp(slope({0, 1}), slope({1, 1}), Smooth(within.x));
    // With all four gradients pointing at a cell's centre the blend peaks at 0.7071, and 0.7071 *
    // 0.7071 = 0.5, so the sum spans 0..1.
    return Clamp01(0.5f + Lerp(below, above, Smooth(within.y)) * Diagonal);
}

}  // namespace engine
