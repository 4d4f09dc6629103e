/*
 * Parses a URL-encoded body into named, unescaped fields in the constructor, after which reads
 * look a field up and check it. The body is cut at the raw separators first and the parts are
 * unescaped afterwards, so an escaped & or = stays inside its name or value. Bad input ends in
 * BadRequest, either while parsing or at the read that finds a field missing, too long or not a
 * number.
 */
#include "server/form.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "server/unicode.h"

namespace server {
namespace {

// from_chars stops at the first character it cannot use, so comparing `stop` with the end refuses
// "12x". Empty text and a number out of range fail through `error`.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number, int base) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return error == std::errc() && stop == end;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // For a % at the very end, i + 1 equals the size, which substr allows; the empty result
        // then fails the size check.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        if (digits.size() != 2 || !ParseWhole(digits, byte, 16)) throw BadRequest("The form has a malformed escape.");
        plain += static_cast<char>(byte);
        i += 2;
    }
    // Checked on the whole text because one character can span several escapes, as in %C3%A9.
    if (!IsUtf8(plain) || plain.find('\0') != std::string::npos) throw BadRequest("The form is not UTF-8 text.");
    return plain;
}

// Removes the text up to the first separator, and the separator, from `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    // Without a separator, `taken` is the entire rest and min stops the removal at its end. So a
    // field "a" with no = gets an empty value.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

}  // namespace

Form::Form(std::string_view body) {
    while (!body.empty()) {
        std::string_view field = TakeUntil(body, '&');
        if (field.empty()) continue;
        const std::string name = Unescape(TakeUntil(field, '='));
        // Names are compared after unescaping, so "a" and "%61" count as the same field.
        if (!fields_.emplace(name, Unescape(field)).second) throw BadRequest("The form repeats a field.");
    }
}

const std::string& Form::Text(const std::string& name, std::size_t maxBytes) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw BadRequest(fmt::format("The field \"{}\" is missing.", name));
    if (found->second.size() > maxBytes)
        throw BadRequest(fmt::format("The field \"{}\" is too long.", name), BadRequest::TooLarge);
    return found->second;
}

int Form::Int(const std::string& name) const {
    constexpr std::size_t MaxBytes = 32;
    int number = 0;
    if (!ParseWhole(Text(name, MaxBytes), number, 10))
        throw BadRequest(fmt::format("The field \"{}\" is not a 32-bit whole number.", name));
    return number;
}

}  // namespace server
