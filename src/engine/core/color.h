/*
 * A colour value whose arithmetic works on each channel and does not clamp, so a sum may leave
 * 0..1 until ToBytes brings it back.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

// Channels 0..1 as seen on the screen (sRGB), with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    std::array<uint8_t, 4> ToBytes() const {
        const auto byte = [](float channel) {
            // The clamp has to come before the cast, which could not hold other values: 1.5 gives
            // 255 and -0.2 gives 0. In between, 0.5 becomes 127.5 and rounds to 128.
            return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: opaque white times 0.5 is half transparent.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

}  // namespace engine
