#include "engine/core/random.h"

namespace engine {

// SplitMix64: the standard distributions differ between libraries, and seeded races must not.
uint64_t Random::Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    constexpr int FloatBits = 24;
    return static_cast<float>(Next() >> (64 - FloatBits)) / static_cast<float>((1 << FloatBits) - 1);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace engine
