#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace sb {

/// What the members of a mini-game have registered for one purpose, in the order of registration. Unlike
/// those of a `Signal`, these have results, and their errors reach whoever calls them.
template <class Result, class... Args>
class Hooks {
public:
    using Function = std::function<Result(Args...)>;

    /// The hook lasts as long as its owner. The result takes it out earlier, through `remove`.
    template <class Owner, class Method>
    int add(Owner* owner, Method method) {
        entries_.push_back({++lastId_, owner, std::bind_front(method, owner)});
        return lastId_;
    }
    void remove(int id) {
        entries_.removeIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// A snapshot, because a hook may register another.
    List<Function> functions() const {
        List<Function> living;
        for (const Entry& entry : entries_) {
            if (entry.owner) living.push_back(entry.function);
        }
        return living;
    }
    bool empty() const { return functions().empty(); }

    void raise(Args... args) const {
        for (const Function& function : functions()) function(args...);
    }
    /// Each runs to its first wait before the next begins.
    List<Task> begin(Args... args) const {
        List<Task> tasks;
        for (const Function& function : functions()) tasks.push_back(function(args...));
        return tasks;
    }
    /// Asks no further than the first that gives this answer.
    bool anyAnswers(bool answer, Args... args) const {
        for (const Function& function : functions()) {
            if (function(args...) == answer) return true;
        }
        return false;
    }

private:
    struct Entry {
        int id;
        Handle<Entity> owner;
        Function function;
    };

    List<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace sb
