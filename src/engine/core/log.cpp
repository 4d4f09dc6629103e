/*
 * Passes each log line to the registered listeners, one line at a time under a single mutex. A
 * LogListener registers the address of its own receiver and removes it on destruction, so it must
 * stay where it was built. The mutex is not recursive: a receiver must neither log nor create or
 * destroy a listener.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

// 2 * 1048576 = 2097152 bytes.
constexpr size_t MaxFileBytes = 2 << 20;

std::mutex receiversMutex;
std::vector<const LogListener::Receiver*> receivers;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}

LogListener::Receiver LogToSink(spdlog::sink_ptr sink, LogLevel lowest, const char* pattern) {
    auto logger = std::make_shared<spdlog::logger>("", std::move(sink));
    logger->set_pattern(pattern);
    logger->set_level(ToSpdlog(lowest));
    // Flushes after every line the logger accepts, so the last message is written out even when an
    // abort follows, as in FailOnEmptyRef.
    logger->flush_on(ToSpdlog(lowest));
    // The receiver shares ownership of the logger, which keeps the sink open as long as a copy of
    // it exists.
    return [logger](LogLevel level, std::string_view line) { logger->log(ToSpdlog(level), line); };
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(receiversMutex);
    // The sinks built below are the single-threaded kind, so holding the lock during the calls is
    // what keeps threads apart.
    for (const auto* receiver : receivers) (*receiver)(level, line);
}

LogListener::LogListener(Receiver receiver) : receiver_(std::move(receiver)) {
    const std::lock_guard lock(receiversMutex);
    receivers.push_back(&receiver_);
}

LogListener::~LogListener() {
    // Waits for a line in progress, so the receiver is not destroyed in the middle of a call.
    const std::lock_guard lock(receiversMutex);
    std::erase(receivers, &receiver_);
}

LogListener::Receiver LogToFile(const std::string& path) {
    try {
        return LogToSink(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, 1), LogLevel::Info,
                         "%Y-%m-%d %T.%e [%l] %v");
    } catch (const spdlog::spdlog_ex& error) {
        LogError("Playing without a log file: {}", error.what());
        return [](LogLevel, std::string_view) {};
    }
}

LogListener::Receiver LogProblemsToConsole() {
    return LogToSink(std::make_shared<spdlog::sinks::stderr_sink_st>(), LogLevel::Warning, "%l: %v");
}

}  // namespace engine
