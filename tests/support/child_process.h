#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

// On top of this process's own; an empty value takes the variable away.
using Environment = std::map<std::string, std::string>;

struct ProcessEnd {
    int exitCode = -1;      // -1: ended by a signal
    int signal = 0;         // which one
    size_t peakMemory = 0;  // resident bytes, as last seen while it ran
};

// Another program, running beside this one. It is killed when this object goes, or this process does. It obeys file
// permissions even under root, as a player's program would.
class ChildProcess {
public:
    // Only a failing test waits this long; a loaded machine under the sanitizers needs most of it.
    static constexpr std::chrono::seconds Patience{120};

    // The first word is the program: a path, or a name on the PATH.
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning();
    // What it has written so far.
    std::string Output() const;
    std::string ErrorOutput() const;

    // False when the program ends, or the time is up, before the condition holds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = Patience);
    // Kills a program that has not ended within the limit.
    ProcessEnd Wait(std::chrono::milliseconds limit = Patience);
    void Signal(int signal);
    // Signals and waits.
    ProcessEnd Stop(int signal);

private:
    void Reap(int waitOptions);

    TempFolder outputs_;
    pid_t id_ = 0;
    size_t peakMemory_ = 0;
    std::optional<ProcessEnd> end_;
};

// The path of one of the project's programs, which are all built into one folder.
std::string BuiltProgram(std::string_view name);
// Empty when the file is missing.
std::string ReadWholeFile(const std::string& path);
