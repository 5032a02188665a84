#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/tasks/task.h"

// The inside of tasks. Game code needs only task.h.

namespace sb {

class Object;

/// How one task stands. It outlives the coroutine's frame for as long as somebody may ask.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState(Entity& owner, std::coroutine_handle<> frame) : owner_(owner), frame_(frame) {}
    ~TaskState() { logUntakenError(); }

    bool active() const { return frame_ && !unwanted(); }
    /// It will never reach its end.
    bool cancelled() const { return frame_ ? unwanted() : cancelled_; }
    void cancel();
    void bindToShown();

    // For the coroutine.

    void suspend(const Wait& wait);
    /// Takes the exception being handled.
    void fail();
    void frameEnded() { frame_ = {}; }

    // For those who await it.

    int waiters = 0;
    /// Does nothing if the task has not failed.
    void rethrowError();

private:
    friend class Tasks;

    bool unwanted() const;
    void logUntakenError();

    Handle<Entity> owner_;
    std::coroutine_handle<> frame_;
    const Wait* wait_ = nullptr;  ///< Inside the frame; null while the coroutine runs.
    Handle<Object> shown_;
    int timesHidden_ = 0;
    std::exception_ptr error_;
    std::string failedAt_;
    bool errorTaken_ = false;
    bool cancelled_ = false;
    bool listed_ = false;
};

/// Holds every waiting task and resumes it.
class Tasks : public Service<Tasks> {
public:
    Tasks();
    ~Tasks();

    /// Once a frame.
    void advance();

private:
    friend class TaskState;

    /// Frees the frames that will never resume, and logs the errors that nobody is waiting for.
    void sweep();

    std::vector<std::shared_ptr<TaskState>> waiting_;
    std::vector<std::weak_ptr<TaskState>> failed_;
};

}  // namespace sb
