/*
 * Keeps the process-wide task list and runs timers as tasks in it. `addTimer` first makes sure
 * that the manager exists, because its fixed step drives the walk over the list. Tasks may start,
 * stop or remove tasks during that walk.
 */
#include "core/time/timers.h"

#include <list>
#include <unordered_map>

#include "core/game/singleton.h"
#include "engine/base/clock.h"

namespace sb {
namespace {

struct TaskList {
    using Tasks = std::list<std::shared_ptr<mTask>>;

    Tasks tasks;
    std::unordered_map<int, Tasks::iterator> byId;
    // Shared rather than local to `updateAll`, so that `remove` can move it off an entry about to
    // be erased.
    Tasks::iterator nextInWalk = tasks.end();
    int lastId = 0;
};

TaskList& taskList() {
    static TaskList list;
    return list;
}

/// Destroys its object some seconds after it starts.
class Timedestory final : public Component {
public:
    static void describe(Schema<Timedestory>& schema) { schema.field("time", &Timedestory::time); }

private:
    void onStart() override { timerManager::addTimer(time, {&object(), &Object::destroy}); }

    float time = 0;
};

}  // namespace

SB_COMPONENT(timerManager);
SB_COMPONENT(Timedestory);

int mTask::start(std::shared_ptr<mTask> task) {
    TaskList& list = taskList();
    task->id_ = ++list.lastId;
    // Listed before `onStart`, so a task can already stop itself there. One started during a walk
    // is still reached in it, unless the running task was the last, as the walk then already
    // stands at the end.
    list.byId[task->id_] = list.tasks.insert(list.tasks.end(), task);
    task->onStart();
    return task->id_;
}

void mTask::remove(int id) {
    TaskList& list = taskList();
    const auto entry = list.byId.extract(id);
    if (!entry) return;
    if (list.nextInWalk == entry.mapped()) ++list.nextInWalk;
    list.tasks.erase(entry.mapped());
}

void mTask::stop() {
    const auto entry = taskList().byId.find(id_);
    if (entry == taskList().byId.end()) return;
    // The list may hold the last reference, and `onStop` still has to run on this object after the
    // removal.
    const std::shared_ptr<mTask> self = *entry->second;
    remove(id_);
    onStop();
}

void mTask::updateAll() {
    TaskList& list = taskList();
    for (list.nextInWalk = list.tasks.begin(); list.nextInWalk != list.tasks.end();) {
        // Steps on before the update and holds a reference, so the task may remove itself while it
        // runs.
        const std::shared_ptr<mTask> task = *list.nextInWalk++;
        task->onUpdate();
    }
}

Timer::Timer(float start, float interval, TimerCallback callback, Argument userData)
    : next_(gameClock().now() + start),
      interval_(interval),
      callback_(std::move(callback)),
      userData_(std::move(userData)) {}

void Timer::onUpdate() {
    if (next_ > gameClock().now()) return;
    if (callback_(id(), userData_) && interval_ > 0) {
        // Counts from the due time, not from now, so late steps do not add up: a start of 1 and an
        // interval of 0.5 fall due at 1, 1.5 and 2. Each update calls back at most once.
        next_ += interval_;
    } else {
        stop();
    }
}

timerManager& timerManager::GetInstance() {
    static Handle<timerManager> instance;
    return managerOnDemand(instance, "timerManager");
}

int timerManager::addTimer(float start, Timer::TimerCallback callback, Argument userData) {
    return addTimer(start, 0, std::move(callback), std::move(userData));
}

int timerManager::addTimer(float start, float interval, Timer::TimerCallback callback, Argument userData) {
    GetInstance();
    return mTask::start(std::make_shared<Timer>(start, interval, std::move(callback), std::move(userData)));
}

}  // namespace sb
