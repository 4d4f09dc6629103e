#pragma once

#include <cstdint>

namespace engine {

// A set of scene object layers. Layer numbers are taken modulo 32.
struct LayerMask {
    uint32_t value = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
};

}  // namespace engine
