/*
 * Turns text into placed letters in two steps. ReadLetters strips colour tags, cleans up
 * characters and looks up each advance in ems, which does not depend on the font size. Typeset can
 * therefore break the same letters again at smaller and smaller sizes until they fit, and then
 * gives each one a pen position. Positions start at the top left of the box and go down into
 * negative y.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr float Slack = 0.05f;  // units; a box made to measure must fit in spite of rounding
constexpr float ShrinkStep = 1;
constexpr char32_t Ellipsis = U'…';

using Letters = std::span<const Letter>;

// The lines are views into the letters that were broken, which must outlive them.
struct Lines {
    std::vector<Letters> lines;
    // A word was too wide for a line of its own and had to be cut.
    bool splitsWord = false;
};

// Follows the tag that `text` starts with and returns its length; 0 when it is no colour tag.
size_t ReadTag(std::u32string_view text, std::vector<Color>& colors) {
    constexpr std::u32string_view Open = U"<color=#";
    constexpr std::u32string_view Close = U"</color>";
    if (text.starts_with(Close)) {
        // A closing tag without an opening one is swallowed and changes nothing.
        if (!colors.empty()) colors.pop_back();
        return Close.size();
    }
    if (!text.starts_with(Open)) return 0;
    const size_t end = text.find(U'>');
    // Six or eight digits must stand before the bracket. Anything else is shown as plain text.
    if (end != Open.size() + 6 && end != Open.size() + 8) return 0;
    // Six digits get full opacity: "336699" becomes "336699FF". Eight digits fill the string
    // already, so the added pair is cut off.
    const std::string hex = (EncodeUtf8(text.substr(Open.size(), end - Open.size())) + "FF").substr(0, 8);
    uint32_t rgba = 0;
    // Parsing must reach the end, or one of the characters was no hex digit.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16).ptr != hex.data() + hex.size()) return 0;
    colors.push_back(Color::FromBytes(static_cast<int>(rgba >> 24), static_cast<int>(rgba >> 16 & 255),
                                      static_cast<int>(rgba >> 8 & 255), static_cast<int>(rgba & 255)));
    return end + 1;
}

float WidthOf(Letters letters) {
    float width = 0;
    for (const Letter& letter : letters) width += letter.advance;
    return width;
}

// `limit` is in ems.
Lines BreakLines(Letters letters, float limit) {
    Lines result;
    size_t start = 0;
    size_t wordStart = 0;
    float width = 0;
    // Ends a line before `end` and starts the next at `next`. The gap between them drops the space
    // or line break that was used up.
    const auto endLine = [&](size_t end, size_t next) {
        result.lines.push_back(letters.subspan(start, end - start));
        start = wordStart = next;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') {
            endLine(i, i + 1);
            width = 0;
            continue;
        }
        width += letters[i].advance;
        // A space never starts a new line itself, it just marks where the next word begins.
        if (character == U' ') {
            wordStart = i + 1;
        } else if (width > limit && i > start) {
            // With one em a letter and a limit of 3.5, "ab cd" overflows at the c: the line ends
            // before the space and c opens the next. If the line holds a single word, that word is
            // cut before the current letter. Each line keeps at least one letter, so the loop
            // always advances.
            const bool splitsWord = wordStart == start;
            result.splitsWord |= splitsWord;
            endLine(splitsWord ? i : wordStart - 1, splitsWord ? i : wordStart);
            // The letters already read of the moved word count toward the new line.
            width = WidthOf(letters.subspan(start, i + 1 - start));
        }
    }
    // There is always a last line, so empty text has one line and a final line break adds an empty
    // one.
    endLine(letters.size(), letters.size());
    return result;
}

Lines BreakAt(Letters letters, const TextFormat& format, float fontSize, Vec2 room) {
    // The room in ems grows as the font shrinks. Without wrapping, line breaks in the text alone
    // end a line.
    return BreakLines(letters, format.wraps ? room.x / fontSize : INFINITY);
}

// A line's leading may stick out of the box.
float LinesThatFit(float height, float fontSize) {
    // The first line needs one em, each further one a full line height. If that were 1.2, a height
    // of 40 at size 10 would give floor(3 / 1.2) + 1 = 3 lines.
    return std::floor((height / fontSize - 1) / Fonts::LineHeight) + 1;
}

bool Fits(const Lines& broken, float fontSize, Vec2 room) {
    // A cut word counts as not fitting, so the font shrinks before words are broken.
    return !broken.splitsWord && static_cast<float>(broken.lines.size()) <= LinesThatFit(room.y, fontSize) &&
           std::ranges::all_of(broken.lines, [&](Letters line) { return WidthOf(line) * fontSize <= room.x; });
}

void EndWithEllipsis(std::vector<Letter>& line, float limit, Letter ellipsis) {
    float width = WidthOf(line) + ellipsis.advance;
    // Also drops spaces before the ellipsis. With one em a letter and a limit of 4, "ab cd" loses
    // "cd" and the space and becomes "ab…". The ellipsis is added even where it alone is too wide.
    for (; !line.empty() && (width > limit || line.back().character == U' '); line.pop_back()) {
        width -= line.back().advance;
    }
    if (!line.empty()) ellipsis.color = line.back().color;
    line.push_back(ellipsis);
}

float Indent(float room, float length, Align align) {
    // A box without bounds is used for measuring. Infinity times a share of 0 would be NaN.
    return std::isinf(room) ? 0 : (room - length) * LeadingShare(align);
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format, Fonts& fonts) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (const size_t tag = format.richText ? ReadTag(rest, colors) : 0) {
            rest.remove_prefix(tag);
            continue;
        }
        char32_t character = rest.front();
        rest.remove_prefix(1);
        // Dropped, so that a carriage return with a line feed makes one line break.
        if (character == U'\r') continue;
        if (character < U' ' && character != U'\n') character = U' ';
        if (character == U'\u202F') character = U'\u00A0';  // the font lacks the narrow no-break space
        // Before the advance is looked up, since a capital has a different width.
        if (format.upperCase) character = ToUpper(character);
        Letter& letter =
            letters.emplace_back(character, fonts.Advance(format.weight, character) + format.letterSpacing);
        if (!colors.empty()) letter.color = colors.back();
    }
    return letters;
}

TextBlock Typeset(const std::vector<Letter>& letters, const TextFormat& format, Vec2 box, Fonts& fonts) {
    const Vec2 room = box + Slack;
    // Without a minimum the size is fixed and the loop below does not run.
    const float smallest = format.minFontSize > 0 ? format.minFontSize : format.fontSize;
    float size = format.fontSize;
    Lines broken = BreakAt(letters, format, size, room);
    while (size > smallest && !Fits(broken, size, room)) {
        // From 20 with a minimum of 17.5 the sizes tried are 19, 18 and 17.5; the last is kept
        // even if the text still does not fit.
        size = std::max(size - ShrinkStep, smallest);
        broken = BreakAt(letters, format, size, room);
    }

    const auto all = static_cast<float>(broken.lines.size());
    // At least one line is shown, even in a box too low for it.
    const float shown = std::clamp(LinesThatFit(room.y, size), 1.0f, all);
    TextBlock block{.fontSize = size, .size = {0, shown * Fonts::LineHeight * size}};
    // Set for a single line in too low a box as well, although that line gets no ellipsis here.
    block.cut = !letters.empty() && LinesThatFit(room.y, size) < all;
    // Letters stand on their baseline, which lies one ascent below the top of the line.
    Vec2 pen(0, -Indent(box.y, block.size.y, format.verticalAlign) - Fonts::Ascent * size);
    for (size_t i = 0, count = static_cast<size_t>(shown); i < count; ++i) {
        std::vector<Letter> line(broken.lines[i].begin(), broken.lines[i].end());
        // A line that is too wide ends in an ellipsis, and so does the last one shown when others
        // are left out.
        if (WidthOf(line) * size > room.x || (i + 1 == count && shown < all)) {
            EndWithEllipsis(line, room.x / size, {Ellipsis, fonts.Advance(format.weight, Ellipsis)});
            block.cut = true;
        }
        // Measured after the ellipsis, so alignment and block size match what is drawn.
        const float width = WidthOf(line) * size;
        block.size.x = std::max(block.size.x, width);
        pen.x = Indent(box.x, width, format.align);
        for (Letter& letter : line) {
            letter.pen = pen;
            block.letters.push_back(letter);
            pen.x += letter.advance * size;
        }
        pen.y -= Fonts::LineHeight * size;
    }
    return block;
}

}  // namespace engine
