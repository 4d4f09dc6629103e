#pragma once

#include <array>
#include <memory>

#include "engine/render/picture.h"

namespace engine {

enum class FontWeight { Regular, Medium, Bold, BoldItalic, Count };

// The system's Roboto Condensed. Measures are in ems, and the same at every size. A missing font is a FatalError.
class Fonts {
public:
    static constexpr float Ascent = 0.94f;
    static constexpr float LineHeight = 1.17f;

    struct Glyph {
        Picture picture;     // white; empty for a space
        glm::ivec2 topLeft;  // pixels from the pen on the baseline, y up
    };

    Fonts();
    ~Fonts();

    float Advance(FontWeight weight, char32_t character);
    Glyph Draw(FontWeight weight, char32_t character, int pixelsPerEm);

private:
    struct Face;

    Face& FaceOf(FontWeight weight);

    std::array<std::unique_ptr<Face>, static_cast<size_t>(FontWeight::Count)> faces_;
};

}  // namespace engine
