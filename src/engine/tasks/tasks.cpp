/*
 * Runs suspended tasks and cleans up after them. A task that suspends puts its state in
 * `waiting_`; `advance` resumes those whose wait is over, and `sweep`, which the world calls
 * before freeing objects, destroys cancelled ones, drops the ended and logs errors that nobody
 * took.
 */
#include "engine/tasks/tasks.h"

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace sb {

bool TaskState::unwanted() const {
    // Comparing counts also catches an object that was hidden and shown again between two checks.
    return cancelled_ || !owner_ || (shown_ && shown_->timesHidden() != timesHidden_);
}

void TaskState::cancel() {
    if (!frame_) return;
    cancelled_ = true;
    // Only a suspended task has a wait, and only that one may be destroyed here; a running one
    // just keeps the flag. Both fields are cleared first, so a local's destructor that cancels
    // again finds no frame.
    if (std::exchange(wait_, nullptr)) std::exchange(frame_, {}).destroy();
}

void TaskState::bindToShown() {
    if (!active()) return;
    const auto* component = dynamic_cast<Component*>(owner_.orNull());
    shown_ = component ? &component->object() : dynamic_cast<Object*>(owner_.orNull());
    timesHidden_ = shown_->timesHidden();
    // An object that is already hidden won't raise its count now, so this case needs its own
    // check.
    if (!shown_->activeInTree()) cancel();
}

void TaskState::suspend(const Wait& wait) {
    if (!listed_) Tasks::current().waiting_.push_back(shared_from_this());
    listed_ = true;
    // A task that was cancelled while running gets its wait here, which lets the next `sweep`
    // destroy it.
    wait_ = &wait;
}

void TaskState::fail() {
    // Noted now, because the owner may be gone when the error is logged.
    failedAt_ = owner_ ? owner_->path() : "a task whose owner is gone";
    try {
        throw;
    } catch (const TaskCancelled& reason) {
        cancelled_ = true;
        log::info("a task of {} ends early: {}", failedAt_, reason.what());
    } catch (...) {
        error_ = std::current_exception();
        Tasks::current().failed_.push_back(weak_from_this());
    }
}

void TaskState::rethrowError() {
    if (!error_) return;
    // Set before the throw, so that `logUntakenError`, which also comes through here, reports an
    // error once at most.
    errorTaken_ = true;
    std::rethrow_exception(error_);
}

void TaskState::logUntakenError() {
    if (errorTaken_) return;
    try {
        rethrowError();
    } catch (const std::exception& error) {
        log::write({log::Level::Exception, error.what(), failedAt_});
    } catch (...) {
        log::write({log::Level::Exception, "an exception of an unknown kind", failedAt_});
    }
}

Tasks::Tasks() {
    // The destructors of a task's locals may still touch its owner.
    world().beforeFreeing = [this] { sweep(); };
}

Tasks::~Tasks() {
    world().beforeFreeing = nullptr;
    for (size_t i = 0; i < waiting_.size(); ++i) waiting_[i]->cancel();
    sweep();
}

void Tasks::advance() {
    // Again and again, so that the end of a task travels up a whole chain of waiters within one frame.
    for (bool resumed = true; std::exchange(resumed, false);) {
        // By index, because a resumed task may start others that grow the list and would
        // invalidate iterators. The reference below is to the state itself, which doesn't move.
        for (size_t i = 0; i < waiting_.size(); ++i) {
            TaskState& task = *waiting_[i];
            if (!task.active() || !task.wait_->over()) continue;
            // Cleared before resuming: the wait lives in the coroutine's frame and ends there, and
            // a null marks the task as running.
            task.wait_ = nullptr;
            task.frame_.resume();
            resumed = true;
        }
    }
}

void Tasks::sweep() {
    for (size_t i = 0; i < waiting_.size(); ++i) {
        if (waiting_[i]->cancelled()) waiting_[i]->cancel();
    }
    std::erase_if(waiting_, [](const auto& task) { return !task->frame_; });
    // The list is emptied first, so that failures with waiters can be put back for the next sweep
    // while this loop runs.
    for (const auto& entry : std::exchange(failed_, {})) {
        const auto task = entry.lock();
        if (!task) continue;
        if (task->waiters > 0) {
            failed_.push_back(entry);
        } else {
            task->logUntakenError();
        }
    }
}

}  // namespace sb
