/*
 * Parses JSON within limits on depth and size, and tests the shape of values without throwing, so
 * that callers can check first and read afterwards.
 */
#include "server/shapes.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace server {

Json ParseShallow(std::string_view text) {
    constexpr int MaxDepth = 8;
    constexpr int MaxMembers = 20'000;  // an ordered object is searched once for each member it takes in
    // Counts over the whole document, not per object, and a repeated key counts again.
    int members = 0;
    return Json::parse(text, [&](int depth, Json::parse_event_t event, Json&) {
        if (depth > MaxDepth) throw std::runtime_error("is nested too deeply");
        if (event == Json::parse_event_t::key && ++members > MaxMembers)
            throw std::runtime_error("has too many members");
        return true;
    });
}

const Json& Member(const Json& value, const std::string& name) {
    static const Json absent;
    const auto found = value.find(name);
    return found == value.end() ? absent : *found;
}

bool IsInt(const Json& value) {
    // Unsigned values go first because is_number_integer is true of them too: 18446744073709551615
    // read as a signed 64-bit number would become -1 and pass.
    if (value.is_number_unsigned()) return std::in_range<std::int32_t>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<std::int32_t>(value.get<std::int64_t>());
}

bool IsText(const Json& value) {
    return value.is_string();
}

}  // namespace server
