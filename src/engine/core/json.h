#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

// Code that looks inside a Json also includes <nlohmann/json.hpp>; headers do not, as it is slow to compile.
namespace engine {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError for malformed text, invalid UTF-8 and nesting too deep to be honest.
Json ParseJson(std::string_view text);

// Both replace invalid UTF-8 instead of failing.
std::string CompactJson(const Json& value);
std::string IndentedJson(const Json& value);

}  // namespace engine
