/*
 * Measures and draws single characters of the system's fonts through SDL_ttf. Each weight gets a
 * Face when it is first asked for, with one font kept at a fixed size for Advance and another that
 * Draw resizes, so neither disturbs the other. Draw trims the rendered character to its ink and
 * reports where that lies from the pen.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <unordered_map>
#include <utility>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr const char* FontFolders[] = {"/usr/share/fonts/truetype/roboto/unhinted", "/usr/share/fonts/google-roboto",
                                       "/usr/share/fonts/TTF", "/system/fonts"};
// Indexed by FontWeight, so the order must follow that enum.
constexpr const char* WeightNames[] = {"Regular", "Medium", "Bold", "BoldItalic"};
constexpr int MeasuringSize = 2048;  // the font's own grid, on which every advance is whole

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(FontWeight weight) {
    const std::string file = fmt::format("RobotoCondensed-{}.ttf", WeightNames[static_cast<size_t>(weight)]);
    for (const char* folder : FontFolders) {
        Font font(TTF_OpenFont(fmt::format("{}/{}", folder, file).c_str(), MeasuringSize), TTF_CloseFont);
        if (!font) continue;
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }
    throw FatalError(fmt::format("The font {} is not installed (on Debian it is in fonts-roboto-unhinted)", file));
}

// The part of a drawn line of text that has ink.
Fonts::Glyph CutOut(const SDL_Surface& line, glm::ivec2 pen) {
    const auto coverage = [&](int x, int y) { return static_cast<const uint8_t*>(line.pixels)[y * line.pitch + x]; };
    // Both start beyond the surface on opposite sides, so the first inked pixel sets both, and a
    // `last` still at -1 means that there was no ink.
    glm::ivec2 first(line.w, line.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (coverage(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    Picture picture{last - first + 1};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            picture.bytes.insert(picture.bytes.end(), {255, 255, 255, coverage(x, y)});
    }
    // With the pen at (2, 20), ink that starts at column 3 and row 5 gives (1, 15): rows count
    // down, the result counts up.
    return {std::move(picture), {first.x - pen.x, pen.y - first.y}};
}

}  // namespace

struct Fonts::Face {
    Font measuring;
    Font drawing;
    int drawingSize = MeasuringSize;
    std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw FatalError(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // The fonts must be closed while SDL_ttf is still running.
    faces_ = {};
    TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(FontWeight weight) {
    auto& face = faces_[static_cast<size_t>(weight)];
    if (!face) face.reset(new Face{Open(weight), Open(weight)});
    return *face;
}

float Fonts::Advance(FontWeight weight, char32_t character) {
    Face& face = FaceOf(weight);
    const auto [known, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 1024 on the grid of 2048 is stored as 0.5 em.
        known->second = static_cast<float>(advance) / MeasuringSize;
    }
    return known->second;
}

Fonts::Glyph Fonts::Draw(FontWeight weight, char32_t character, int pixelsPerEm) {
    Face& face = FaceOf(weight);
    TTF_Font* font = face.drawing.get();
    if (std::exchange(face.drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, pixelsPerEm);

    // A shaded surface's palette indices are the coverage. It grows to hold what reaches left of or above the line.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that starts 2 pixels left of the pen puts the pen in column 2 of the surface, and
    // one taller than the ascent pushes the baseline down.
    return CutOut(*line, {std::max(-left, 0), std::max(TTF_FontAscent(font), top)});
}

}  // namespace engine
