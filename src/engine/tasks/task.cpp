/*
 * Connects coroutines to the engine's frame loop. A promise creates the shared state that its
 * `Task` handles refer to, and a `co_await` that isn't over yet registers its wait with that
 * state. The waits defined here then answer, when asked, whether time has passed or other tasks
 * have ended.
 */
#include "engine/tasks/task.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/tasks/tasks.h"

namespace sb {

bool Task::active() const {
    return state_ && state_->active();
}

void Task::cancel() const {
    // The copy keeps the state alive during the call, because cancelling destroys the coroutine's
    // frame, and this very `Task` may be a local in it.
    if (const auto state = state_) state->cancel();
}

Task Task::whileShown() const {
    if (state_) state_->bindToShown();
    return *this;
}

void TaskPromise::belongTo(const Entity& owner) {
    state_ = std::make_shared<TaskState>(const_cast<Entity&>(owner),
                                         std::coroutine_handle<TaskPromise>::from_promise(*this));
}

TaskPromise::~TaskPromise() {
    // Runs however the frame ends, whether the coroutine finished or was destroyed, so the state
    // always learns of it.
    state_->frameEnded();
}

Task TaskPromise::get_return_object() const {
    Task task;
    task.state_ = state_;
    return task;
}

void TaskPromise::unhandled_exception() const {
    state_->fail();
}

void Wait::await_suspend(std::coroutine_handle<TaskPromise> task) const {
    task.promise().state_->suspend(*this);
}

WaitForTime::WaitForTime(Time time, double seconds, int leastFrames)
    : time_(time), due_(now() + seconds), firstFrame_(gameClock().frame() + leastFrames) {}

double WaitForTime::now() const {
    return time_ == Time::Game ? gameClock().now() : gameClock().realTime();
}

bool WaitForTime::over() const {
    // Both conditions must hold. `seconds(0)` made in frame 100 is due at once, but its first
    // frame is 101.
    return gameClock().frame() >= firstFrame_ && now() + Clock::slack >= due_;
}

WaitForTasks::WaitForTasks(List<Task> tasks) : tasks_(std::move(tasks)) {
    // Default-made tasks have no state and count as done; the loops below follow the pointer
    // without checking.
    tasks_.removeIf([](const Task& task) { return !task.state_; });
    // While this count is above zero, `Tasks::sweep` holds back the log entry for a failure, since
    // a waiter may still take the error.
    for (const Task& task : tasks_) ++task.state_->waiters;
}

WaitForTasks::~WaitForTasks() {
    for (const Task& task : tasks_) --task.state_->waiters;
}

bool WaitForTasks::over() const {
    return std::ranges::none_of(tasks_, &Task::active);
}

void WaitForTasks::await_resume() const {
    // Real errors go first, in a pass of their own, so that a cancelled task earlier in the list
    // can't hide a failure.
    for (const Task& task : tasks_) task.state_->rethrowError();
    for (const Task& task : tasks_) {
        if (task.state_->cancelled()) throw TaskCancelled("the task that it waited for will never finish");
    }
}

WaitForTime nextFrame() {
    return seconds(0);
}

WaitForTime seconds(float count) {
    return {WaitForTime::Time::Game, count, 1};
}

WaitForTime milliseconds(int count) {
    // Dividing by a double keeps the fraction: 1500 gives 1.5 seconds.
    return {WaitForTime::Time::Real, count / 1000.0, 0};
}

WaitForTasks all(List<Task> tasks) {
    return WaitForTasks(std::move(tasks));
}

WaitForTasks operator co_await(Task task) {
    return all({std::move(task)});
}

}  // namespace sb
