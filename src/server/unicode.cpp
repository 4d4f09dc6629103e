/*
 * Examines and converts UTF-8 text by decoding it to ICU's UTF-16 strings, working on those and
 * encoding any resulting text back.
 */
#include "server/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace server {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

bool IsUtf8(std::string_view text) {
    return Encode(Decode(text)) == text;  // decoding replaces what is malformed
}

// Counts code points: an emoji made of two UTF-16 units is one, a letter with a separate combining
// accent is two.
int CountCharacters(std::string_view text) {
    return Decode(text).countChar32();
}

bool HasUnprintable(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    // moveIndex32 steps over both halves of a surrogate pair, so no half is tested alone. Ordinary
    // spaces pass.
    for (int i = 0; i < decoded.length(); i = decoded.moveIndex32(i, 1))
        if (U_GET_GC_MASK(decoded.char32At(i)) & (U_GC_C_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) return true;
    return false;
}

std::string ToUpper(std::string_view text) {
    // The root locale keeps the result independent of the machine's language; Turkish rules would
    // turn "i" into a dotted capital.
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string ComparisonKey(std::string_view text) {
    return Encode(Decode(text).trim().foldCase());
}

}  // namespace server
