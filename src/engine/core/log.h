#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Receives every log line, from any thread, for as long as it lives.
class LogListener {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Receiver receiver);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Receiver receiver_;
};

// Writes every line to a file of bounded size; one older file is kept beside it.
LogListener::Receiver LogToFile(const std::string& path);
// Writes warnings and errors to stderr.
LogListener::Receiver LogProblemsToConsole();

}  // namespace engine
