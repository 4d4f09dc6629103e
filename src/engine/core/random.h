#pragma once

#include <cstdint>

namespace engine {

// The game's random source. The same seed gives the same draws on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // 0..1, both ends included.
    float Value();
    // Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // `max` excluded; `min` when the range is empty.
    int Range(int min, int max);

private:
    uint64_t Next();

    uint64_t state_;
};

}  // namespace engine
