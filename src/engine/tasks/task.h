#pragma once

#include <coroutine>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/list.h"
#include "engine/scene/handle.h"

namespace sb {

class TaskPromise;
class TaskState;

/// Thrown out of a wait for a task that was cancelled or lost its owner. Uncaught, it cancels the waiting
/// task too, which is logged but is no fault.
class TaskCancelled : public Error {
public:
    using Error::Error;
};

/// A coroutine that starts at once and belongs to its first argument: the `*this` of a component, or an
/// `Entity&`. Once that owner is gone it never resumes, and its locals are destroyed within the frame.
///
///     Task Door::open(Handle<Object> key) {
///         co_await seconds(0.5f);
///         key->hide();
///     }
///
/// Dropping the `Task` stops nothing. An error goes to whoever awaits the task, and is logged if nobody
/// does. Across a wait, keep other objects in handles, never in references.
class Task {
public:
    /// One that is done.
    Task() = default;
    static Task done() { return {}; }

    /// It has not yet finished, failed or been cancelled.
    bool active() const;
    /// It never resumes. A task that cancels itself runs on to its next wait.
    void cancel() const;
    /// Cancels it when the owner's object is hidden, however briefly: `blink().whileShown();`.
    Task whileShown() const;

private:
    friend class TaskPromise;
    friend class WaitForTasks;

    std::shared_ptr<TaskState> state_;
};

/// What a task can `co_await`. The engine asks it once a frame whether the wait is over.
class Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    virtual bool over() const = 0;

    bool await_ready() const { return over(); }
    void await_suspend(std::coroutine_handle<TaskPromise> task) const;
    void await_resume() const {}

protected:
    Wait() = default;
    ~Wait() = default;
};

/// A wait for a moment on one of the two clocks, in a frame that is not too early.
class [[nodiscard]] WaitForTime final : public Wait {
public:
    enum class Time { Game, Real };

    WaitForTime(Time time, double seconds, int leastFrames);
    bool over() const override;

private:
    double now() const;

    Time time_;
    double due_;
    std::int64_t firstFrame_;
};

/// A wait until none of some tasks is active.
class [[nodiscard]] WaitForTasks final : public Wait {
public:
    explicit WaitForTasks(List<Task> tasks);
    ~WaitForTasks();

    bool over() const override;
    void await_resume() const;

private:
    List<Task> tasks_;
};

WaitForTime nextFrame();
/// In game time, and until the next frame at least.
WaitForTime seconds(float count);
/// In real time. A wait of 0 goes on at once.
WaitForTime milliseconds(int count);
/// Waits for every one, then throws the error of the first in the list that failed.
WaitForTasks all(List<Task> tasks);
/// Goes on at once if the task is done.
WaitForTasks operator co_await(Task task);

/// Ties the frame of a coroutine to its `Task`.
class TaskPromise {
public:
    template <class Owner, class... Parameters>
    explicit TaskPromise(const Owner& owner, const Parameters&...) {
        if constexpr (std::is_base_of_v<Entity, Owner>) belongTo(owner);
    }
    ~TaskPromise();

    Task get_return_object() const;
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

private:
    friend class Wait;

    void belongTo(const Entity& owner);

    std::shared_ptr<TaskState> state_;
};

}  // namespace sb

template <class Owner, class... Parameters>
struct std::coroutine_traits<sb::Task, Owner, Parameters...> {
    static_assert(is_lvalue_reference_v<Owner> && is_convertible_v<remove_cvref_t<Owner>*, sb::Entity*>,
                  "A task is a method of a component, or takes its owner as an Entity& first. It cannot be "
                  "a lambda, whose captures would be gone after the first wait.");
    static_assert(!(... || (is_reference_v<Parameters> || is_pointer_v<Parameters> ||
                            is_same_v<Parameters, string_view>)),
                  "A task outlives its caller's arguments: take values, and objects as Handle<T>.");

    using promise_type = sb::TaskPromise;
};
