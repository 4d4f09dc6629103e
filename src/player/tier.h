#pragma once

#include <string_view>

// The value of a Roman numeral in either case, such as a car's tier. 0 for an empty text and for any other letter.
int RomanToInteger(std::string_view roman);
