/*
 * Converts text between UTF-8 and code points with ICU.
 */
#include "engine/ui/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int32_t next = 0, length = static_cast<int32_t>(text.size()); next < length;) {
        UChar32 character = 0;
        // Moves next on by itself, past at least one byte, so the loop ends on malformed text too.
        U8_NEXT_OR_FFFD(bytes, next, length, character);
        characters += static_cast<char32_t>(character);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // Room for the longest encoding, four bytes each, because the append macro checks no bounds;
    // the unused rest is cut off afterwards.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text, length, character);
    text.resize(length);
    return text;
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

}  // namespace engine
