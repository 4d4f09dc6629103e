#pragma once

#include <string>
#include <string_view>

namespace server {

bool IsUtf8(std::string_view text);

// The rest take valid UTF-8.
int CountCharacters(std::string_view text);
bool HasUnprintable(std::string_view text);
std::string ToUpper(std::string_view text);

// Equal for texts that differ only in letter case or in the blanks around them.
std::string ComparisonKey(std::string_view text);

}  // namespace server
