#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Assets;

// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Picture {
    glm::ivec2 size{0};
    std::vector<uint8_t> bytes;

    static Picture Filled(glm::ivec2 size, Color color);

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    // Filtering and blending premultiplied pixels leaves no dark fringe around transparent areas.
    void PremultiplyAlpha();
};

// A PNG, JPEG or SVG asset. An SVG is drawn as large as fits `svgSize` with its proportions kept; a zero side is free,
// and with both zero it has its own size. A missing or malformed file is a FatalError.
Picture LoadPicture(const Assets& assets, std::string_view path, glm::ivec2 svgSize = {0, 0});
// The content of a PNG or JPEG file, which `name` stands for in the error.
Picture DecodePicture(std::string_view content, std::string_view name);
// Half as wide and as high, each pixel the mean of the four it covers; a side of 1 stays 1.
Picture Halved(const Picture& picture);
void SavePng(const Picture& picture, const std::string& file);

}  // namespace engine
