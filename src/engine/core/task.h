#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Per-frame tasks. Write one as a function that returns Task<> (or Task<Result>) and takes its arguments by value,
// never as a lambda with captures. Start it with Component::StartTask, or co_await it inside another task.
//
// GCC 12 destroys braced and capturing temporaries twice inside a co_await expression: name them in a statement before.
namespace engine {

// What a task can wait for: see the functions below.
struct Wait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    explicit Wait(Phase when) : phase(when) {}

    Phase phase;
    float seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
Wait EndOfFrame();
Wait PhysicsStep();
// Does not wait when the condition already holds.
Wait Until(std::function<bool()> condition);

struct RunningTask;

// Watches a started task. It is empty once the task has ended, also when that happens inside the call that started it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

    explicit operator bool() const;
    // A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task_;
};

template <class Result = void>
class Task;

namespace detail {

struct WaitAwaiter {
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}

    RunningTask* task;
    Wait wait;
};

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {task, std::move(wait)}; }
    WaitAwaiter await_transform(const TaskHandle& other) const {
        return await_transform(Until([other] { return !other; }));
    }
    template <class Result>
    typename Task<Result>::Awaiter await_transform(Task<Result>&& inner) const {
        inner.coroutine_.promise().task = task;
        return {inner.coroutine_};
    }

    RunningTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class Result>
struct Promise : PromiseBase {
    void return_value(Result value) { result.emplace(std::move(value)); }
    Result TakeResult() { return std::move(*result); }

    std::optional<Result> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

}  // namespace detail

template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<Result> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    struct Awaiter {
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
            inner.promise().caller = caller;
            return inner;
        }
        Result await_resume() const {
            if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
            return inner.promise().TakeResult();
        }

        std::coroutine_handle<promise_type> inner;
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend detail::PromiseBase;
    friend RunningTask;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

}  // namespace engine
