#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace sb {

/// A task in the process-wide list that is walked at every fixed step, in the order of starting.
class mTask {
public:
    virtual ~mTask() = default;

    /// Gives the task's id. Ids count from 1 and are never used again.
    static int start(std::shared_ptr<mTask> task);
    /// Without its `onStop`. An id that is not running is ignored.
    static void remove(int id);
    static void updateAll();

    int id() const { return id_; }
    void stop();

protected:
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onStop() {}

private:
    int id_ = 0;
};

/// A task that calls back after a delay, once or at an interval. It stops when its callback fails or the
/// callback's owner is gone.
class Timer final : public mTask {
public:
    /// Gets the timer's id and its user object.
    using TimerCallback = Callback<int, const Argument&>;

    Timer(float start, float interval, TimerCallback callback, Argument userData);

private:
    void onUpdate() override;

    double next_;
    float interval_;
    TimerCallback callback_;
    Argument userData_;
};

/// The global timers. They run on game time at the fixed step, whether or not their owner is shown, and
/// outlive engine scenes.
class timerManager final : public Component {
public:
    static timerManager& GetInstance();

    static int addTimer(float start, Timer::TimerCallback callback, Argument userData = {});
    static int addTimer(float start, float interval, Timer::TimerCallback callback, Argument userData = {});
    static void cancelTimer(int id) { mTask::remove(id); }

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onFixedStep() override { mTask::updateAll(); }
};

}  // namespace sb
