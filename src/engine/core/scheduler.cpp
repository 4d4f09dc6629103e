/*
 * Drives coroutines from wait to wait. Start runs a task at once; when it awaits a Wait,
 * WaitAwaiter records the innermost coroutine and the wait in the RunningTask, and a later Resume
 * of the same phase continues it there once IsDue agrees. Handles hold weak pointers, so the
 * scheduler's list keeps tasks alive. Ended tasks stay in that list until the next Resume sweeps
 * them out.
 */
#include "engine/core/scheduler.h"

namespace engine {

struct RunningTask {
    RunningTask(const Clock& gameClock, Task<> task) : clock(gameClock), outermost(std::move(task)) {
        outermost->coroutine_.promise().task = this;
        waiting = outermost->coroutine_;
    }

    double Now() const { return wait.unscaled ? clock.UnscaledNow() : clock.Now(); }

    // A condition is asked on each Frame pass, even in the frame where the wait began. A timed
    // wait needs a later frame as well: 0.5 s begun at 10.0 is due from 10.5, less the rounding
    // margin.
    bool IsDue(Wait::Phase phase) const {
        constexpr double Rounding = 1e-6;  // s
        if (ended || wait.phase != phase) return false;
        if (phase != Wait::Phase::Frame) return true;
        if (wait.condition) return wait.condition();
        return clock.Frame() > waitFrame && Now() + Rounding >= waitStart + wait.seconds;
    }

    void Run() {
        if (ended) return;
        executing = true;
        waiting.resume();
        executing = false;
        // Copied out first, because End destroys the coroutine whose promise holds it.
        const std::exception_ptr failure = outermost->coroutine_.promise().failure;
        if (ended || outermost->coroutine_.done()) End();
        if (failure) std::rethrow_exception(failure);
    }

    void End() {
        // Destroying the coroutine runs its locals' destructors, which may stop this same task
        // again. An ended task with no waiting coroutine is already being freed, so that inner
        // call returns.
        const bool alreadyFreeing = std::exchange(ended, true) && !waiting;
        // A running coroutine must not be destroyed. The flag alone is set here, and Run calls End
        // again once the coroutine has suspended.
        if (executing || alreadyFreeing) return;
        waiting = nullptr;
        outermost.reset();
    }

    const Clock& clock;
    std::optional<Task<>> outermost;
    std::coroutine_handle<> waiting;
    Wait wait = NextFrame();
    int64_t waitFrame = 0;
    double waitStart = 0;
    bool executing = false;
    bool ended = false;
};

Wait NextFrame() {
    return Wait(Wait::Phase::Frame);
}

Wait Seconds(float seconds) {
    Wait wait = NextFrame();
    wait.seconds = seconds;
    return wait;
}

Wait UnscaledSeconds(float seconds) {
    Wait wait = Seconds(seconds);
    wait.unscaled = true;
    return wait;
}

Wait EndOfFrame() {
    return Wait(Wait::Phase::EndOfFrame);
}

Wait PhysicsStep() {
    return Wait(Wait::Phase::PhysicsStep);
}

Wait Until(std::function<bool()> condition) {
    Wait wait = NextFrame();
    wait.condition = std::move(condition);
    return wait;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> coroutine) {
    task->waiting = coroutine;
    task->wait = std::move(wait);
    task->waitFrame = task->clock.Frame();
    // Now picks its clock by wait.unscaled, so the new wait must be stored before this.
    task->waitStart = task->Now();
}

TaskHandle::operator bool() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock()) task->End();
}

TaskHandle Scheduler::Start(Task<> task) {
    const auto running = std::make_shared<RunningTask>(clock_, std::move(task));
    tasks_.push_back(running);
    running->Run();
    return TaskHandle(running);
}

void Scheduler::Resume(Wait::Phase phase) {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    // Tasks started by these wait for the next pass.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // Tasks are reached by index because a running task may start others and make the vector
        // reallocate. The reference stays valid, as it points to the shared object and not into
        // the vector.
        if (RunningTask& task = *tasks_[i]; task.IsDue(phase)) task.Run();
    }
}

TaskHandle TaskGroup::Start(Scheduler& scheduler, Task<> task) {
    const int stopsBefore = stops_;
    const TaskHandle handle = scheduler.Start(std::move(task));
    if (stops_ != stopsBefore) handle.Stop();  // the group was stopped before the task reached its first wait
    std::erase_if(tasks_, [](const TaskHandle& kept) { return !kept; });
    tasks_.push_back(handle);
    return handle;
}

void TaskGroup::Stop() {
    ++stops_;
    // The list is emptied first, since stopping a task runs destructors that may call back into
    // this group.
    for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

}  // namespace engine
