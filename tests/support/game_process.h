#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

// The real `holeshot`, in English and without sound. Its window is offscreen unless the environment names a DISPLAY.
//
//     GameProcess game(folder.Path(), {"--size", "640x360"});
//     if (game.WaitForLog("Opened the scene")) peak = game.Stop(SIGTERM).peakMemory;
class GameProcess : public ChildProcess {
public:
    explicit GameProcess(const std::string& dataFolder, const std::vector<std::string>& options = {},
                         const Environment& environment = {});

    // What this run has logged so far.
    std::string Log() const;
    // Waits for this text further on in the log than the last one waited for.
    [[nodiscard]] bool WaitForLog(std::string_view text, std::chrono::milliseconds limit = Patience);

private:
    GameProcess(std::vector<std::string> command, const Environment& environment, std::string logFile,
                size_t earlierBytes);

    std::string logFile_;
    size_t earlierBytes_;  // of the runs before this one
    size_t awaitedBytes_ = 0;
};
