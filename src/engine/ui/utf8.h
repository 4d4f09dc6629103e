#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
char32_t ToUpper(char32_t character);

}  // namespace engine
