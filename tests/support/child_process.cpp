/*
 * Starts a program with fork and exec, sends its output and errors to two files in a temporary
 * folder, and follows it until it has ended. IsRunning, Wait, Signal and Stop all come down to
 * Reap, the one place that collects the process and records its end. Waiting is done by polling,
 * which also keeps the memory figure fresh.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr std::chrono::milliseconds PollInterval{2};
constexpr int CannotRun = 127;  // as a shell reports it

std::vector<std::string> VariablesWith(const Environment& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // Changed variables are left out here and added below, so that no name appears twice.
        if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) variables.push_back(name + '=' + value);
    return variables;
}

// The pointers lead into the given strings, which must stay alive and unchanged until exec. The
// null at the end is how exec finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void Redirect(int stream, const std::string& file) {
    // The copy made by dup2 does not inherit O_CLOEXEC, so the stream survives exec while the
    // first descriptor is closed. Without O_CREAT the file must already exist.
    dup2(open(file.c_str(), O_WRONLY | O_CLOEXEC), stream);
}

// Not from wait4, whose figure begins at the size of the parent.
size_t PeakMemoryOf(pid_t id) {
    constexpr std::string_view Field = "VmHWM:";  // kB
    const std::string status = ReadWholeFile(fmt::format("/proc/{}/status", id));
    const size_t at = status.find(Field);
    // A process that has ended but is not yet collected has no such line and gives 0. Otherwise
    // stoul skips the blanks and stops at the unit: 2048 kB becomes 2097152 bytes.
    return at == std::string::npos ? 0 : std::stoul(status.substr(at + Field.size())) * 1024;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment) {
    const std::string output = outputs_.Write("output", "");
    const std::string errors = outputs_.Write("errors", "");
    // Files, variables and pointer lists are all prepared before the fork, since the child may not
    // allocate.
    std::vector<std::string> variables = VariablesWith(environment);
    const std::vector<char*> argv = PointersTo(command);
    const std::vector<char*> envp = PointersTo(variables);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;

    // Another thread may have held the allocator's lock: nothing below allocates.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Exec cannot grant root a capability that is gone from this set. For an ordinary user the
    // call fails and changes nothing.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    Redirect(STDOUT_FILENO, output);
    Redirect(STDERR_FILENO, errors);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only if exec failed. Unlike exit, it does not run the exit handlers or flush the
    // buffers copied from the parent.
    _exit(CannotRun);
}

ChildProcess::~ChildProcess() {
    Stop(SIGKILL);
}

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return !end_;
}

std::string ChildProcess::Output() const {
    return ReadWholeFile(outputs_.Path() + "/output");
}

std::string ChildProcess::ErrorOutput() const {
    return ReadWholeFile(outputs_.Path() + "/errors");
}

bool ChildProcess::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (IsRunning() && std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(PollInterval);
    }
    // Asked once more, because the condition may have come true just before the program ended or
    // the time ran out.
    return condition();
}

ProcessEnd ChildProcess::Wait(std::chrono::milliseconds limit) {
    if (!WaitUntil([this] { return !IsRunning(); }, limit)) {
        Signal(SIGKILL);
        // Blocks until the killed process is collected, so end_ has a value below.
        Reap(0);
    }
    return end_.value();
}

void ChildProcess::Signal(int signal) {
    // Once collected, the id may pass to another process, so it is signalled only while it is
    // still ours.
    if (IsRunning()) kill(id_, signal);
}

ProcessEnd ChildProcess::Stop(int signal) {
    Signal(signal);
    return Wait();
}

void ChildProcess::Reap(int waitOptions) {
    if (end_) return;
    // Read before waitpid, which removes the entry in /proc. A zero is skipped to keep the last
    // figure seen.
    if (const size_t peak = PeakMemoryOf(id_)) peakMemory_ = peak;
    int status = 0;
    // With WNOHANG waitpid returns 0 while the program runs, and end_ stays empty.
    if (waitpid(id_, &status, waitOptions) != id_) return;
    end_ = ProcessEnd{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                      .signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                      .peakMemory = peakMemory_};
}

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string ReadWholeFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}
