#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task.h"

namespace engine {

// Keeps the started tasks and resumes those whose wait is over, oldest first.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Runs the task up to its first wait.
    TaskHandle Start(Task<> task);
    void Resume(Wait::Phase phase);

private:
    const Clock& clock_;
    std::vector<std::shared_ptr<RunningTask>> tasks_;
};

// Tasks that end together.
class TaskGroup {
public:
    TaskGroup() = default;
    ~TaskGroup() { Stop(); }
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    TaskHandle Start(Scheduler& scheduler, Task<> task);
    void Stop();

private:
    std::vector<TaskHandle> tasks_;
    int stops_ = 0;
};

}  // namespace engine
