#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"
#include "engine/ui/layout.h"

namespace engine {

// Everything that decides where the letters of a text go.
struct TextFormat {
    float fontSize = 24;
    float minFontSize = 0;  // text that does not fit shrinks down to this before it is cut; 0 never shrinks
    FontWeight weight = FontWeight::Regular;
    Align align = Align::Start;
    Align verticalAlign = Align::Center;
    bool wraps = false;
    bool upperCase = false;
    bool richText = false;    // reads <color=#RRGGBB[AA]> and </color>
    float letterSpacing = 0;  // em

    bool operator==(const TextFormat&) const = default;
};

struct Letter {
    char32_t character = 0;
    float advance = 0;  // em
    std::optional<Color> color;
    Vec2 pen{0};  // units from the top left of the box, y up; set by Typeset
};

struct TextBlock {
    std::vector<Letter> letters;
    float fontSize = 0;
    Vec2 size{0};
    bool cut = false;  // something is left out, or sticks out of the box
};

std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format, Fonts& fonts);
// Breaks, shrinks and, as a last resort, cuts the letters with an ellipsis until they fit the box, which may be
// endless.
TextBlock Typeset(const std::vector<Letter>& letters, const TextFormat& format, Vec2 box, Fonts& fonts);

}  // namespace engine
