/*
 * Compares versions as lists of integers from left to right, so 1.10 ranks above 1.9, which a
 * comparison of the texts would reverse.
 */
#include "startup/version.h"

#include <charconv>
#include <vector>

namespace {

std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
    std::vector<unsigned> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data();;) {
        const auto [after, error] = std::from_chars(next, end, numbers.emplace_back());
        // An empty part, a sign or a number too large for unsigned makes from_chars fail, so
        // "1..2", "1." and "-1.2" are all rejected.
        if (error != std::errc() || (after != end && *after != '.')) return std::nullopt;
        if (after == end) break;
        next = after + 1;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

std::optional<bool> IsVersionCompatible(std::string_view version, std::string_view minimum) {
    const auto have = ParseVersion(version);
    const auto need = ParseVersion(minimum);
    if (!have || !need) return std::nullopt;
    return *have >= *need;
}
