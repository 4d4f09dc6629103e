#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

// From an amount of light to the value a screen shows it as.
inline float LinearToSrgb(float light) {
    return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
}

inline Vec3 LinearToSrgb(Vec3 light) {
    return {LinearToSrgb(light.r), LinearToSrgb(light.g), LinearToSrgb(light.b)};
}

}  // namespace engine
