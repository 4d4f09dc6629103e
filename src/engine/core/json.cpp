/*
 * Parses and prints JSON, turning the library's exceptions into JsonError so that callers of
 * ParseJson have one type to catch.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int MaxDepth = 64;

std::string Dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // Throwing stops the parse, whereas returning false would merely discard the value.
            // JsonError is no Json::exception, so it passes the catch below unchanged.
            if (depth > MaxDepth) throw JsonError("nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        // Players may read this, so drop the library's "[json.exception...] " prefix.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }
}

std::string CompactJson(const Json& value) {
    // A negative indent puts everything on one line.
    return Dump(value, -1);
}

std::string IndentedJson(const Json& value) {
    return Dump(value, 2);
}

}  // namespace engine
