#include "support/game_process.h"

#include <algorithm>

namespace {

std::vector<std::string> Command(const std::string& dataFolder, std::vector<std::string> options) {
    options.insert(options.begin(), {BuiltProgram("holeshot"), "--data-dir", dataFolder});
    return options;
}

// The game unloads the system's GL driver (and in a window D-Bus) at its end, and the leak checker then blames their
// leftovers on whatever was loaded at their addresses. The tests that run the game in-process keep the driver loaded
// and check for leaks.
Environment WithDefaults(Environment environment) {
    environment.insert({{"ASAN_OPTIONS", "detect_leaks=0"},
                        {"SDL_VIDEODRIVER", environment.contains("DISPLAY") ? "x11" : "offscreen"},
                        {"ALSOFT_DRIVERS", "null"},
                        {"LANG", "en_US.UTF-8"},
                        {"LANGUAGE", ""},
                        {"LC_ALL", ""}});
    return environment;
}

std::string LogFileIn(const std::string& dataFolder) {
    return dataFolder + "/holeshot.log";
}

}  // namespace

// Through the other constructor, so that the log is measured before the game starts.
GameProcess::GameProcess(const std::string& dataFolder, const std::vector<std::string>& options,
                         const Environment& environment)
    : GameProcess(Command(dataFolder, options), WithDefaults(environment), LogFileIn(dataFolder),
                  ReadWholeFile(LogFileIn(dataFolder)).size()) {}

GameProcess::GameProcess(std::vector<std::string> command, const Environment& environment, std::string logFile,
                         size_t earlierBytes)
    : ChildProcess(std::move(command), environment), logFile_(std::move(logFile)), earlierBytes_(earlierBytes) {}

std::string GameProcess::Log() const {
    const std::string log = ReadWholeFile(logFile_);
    return log.substr(std::min(earlierBytes_, log.size()));
}

bool GameProcess::WaitForLog(std::string_view text, std::chrono::milliseconds limit) {
    const auto isLogged = [&] {
        const size_t at = Log().find(text, awaitedBytes_);
        if (at != std::string::npos) awaitedBytes_ = at + text.size();
        return at != std::string::npos;
    };
    return WaitUntil(isLogged, limit);
}
