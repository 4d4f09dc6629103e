#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment on the wall clock.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// How numbers, dates and capitals are written in one culture. The world's own is the device's current culture.
// Dates are written and read in the device's time zone.
class Culture {
public:
    explicit Culture(const std::string& name);  // "en-US", "ru-RU"
    ~Culture();

    std::string Grouped(std::int64_t number) const;        // 1,234,567
    std::string Fixed(double number, int decimals) const;  // 1234.50; halves round away from zero
    std::string General(float number) const;               // 12.5, 3: as many decimals as it has
    std::string ToUpper(std::string_view text) const;

    std::string FormatDateTime(DateTime time) const;  // 3/9/2031, 11:05:07 PM
    // Reads FormatDateTime's texts, and ISO 8601 with or without the "T", the time and the offset.
    std::optional<DateTime> ParseDateTime(std::string_view text) const;

private:
    struct Formats;
    std::unique_ptr<Formats> formats_;
};

// 2031-03-09, in every culture.
std::string FormatIsoDate(DateTime time);

// "Russian" for "ru"; none for what is not a language's two-letter code.
std::optional<std::string> EnglishLanguageName(std::string_view code);

}  // namespace engine
