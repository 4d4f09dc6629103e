#pragma once

#include <optional>
#include <string_view>

// Whether `version` is at least `minimum`; none unless both are two to four numbers with dots between.
// A missing number ranks below any present one: 1.2 is lower than 1.2.0.
std::optional<bool> IsVersionCompatible(std::string_view version, std::string_view minimum);
