#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>

// Checks of JSON that comes from outside.
namespace server {

using Json = nlohmann::ordered_json;

// Throws std::exception on malformed text, and on more nesting or members than any of the server's documents has.
Json ParseShallow(std::string_view text);

// The member, or null when `value` is no object or lacks it.
const Json& Member(const Json& value, const std::string& name);

bool IsInt(const Json& value);  // 32 bits
bool IsText(const Json& value);

bool IsListOf(const Json& value, auto isElement) {
    return value.is_array() && std::all_of(value.begin(), value.end(), isElement);
}

bool IsMapOf(const Json& value, auto isMember) {
    return value.is_object() && std::all_of(value.begin(), value.end(), isMember);
}

}  // namespace server
