#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

// Keeps the log lines written while it lives.
class LogCapture {
public:
    // How many lines hold this text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Errors() const { return Lines(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Lines(engine::LogLevel::Warning); }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> Lines(engine::LogLevel level) const;

    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::LogListener listener_{[this](auto level, auto line) { lines_.emplace_back(level, line); }};
};
