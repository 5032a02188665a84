#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/list.h"
#include "engine/scene/handle.h"

namespace sb {

/// Logs the exception being handled as a failure of `where`.
void reportFailure(const Entity& where);

/// Runs one handler. An error ends that handler only: it is logged, and the result is false.
template <class Handler>
bool guarded(const Entity& where, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        reportFailure(where);
        return false;
    }
}

/// Something to call later on behalf of an owner: `{this, &Door::open}` or `{this, [this] { ... }}`.
/// It is dropped once the owner is destroyed, and runs as a handler of its own.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// The function or method takes either all the arguments or none.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Entity* owner, Function function) : owner_(owner) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Args...) { function(); };
        }
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : Callback(owner, std::bind_front(method, owner)) {}

    /// Set, and its owner still there.
    explicit operator bool() const { return owner_ && function_; }
    Handle<Entity> owner() const { return owner_; }

    /// False when nothing ran or the handler failed.
    bool operator()(Args... args) const {
        if (!*this) return false;
        // A copy, because the handler may replace this very callback.
        return guarded(*owner_, [&, function = function_] { function(args...); });
    }

private:
    Handle<Entity> owner_;
    std::function<void(Args...)> function_;
};

/// Callbacks that are called in the order in which they were added.
template <class... Args>
class Signal {
public:
    /// The result takes the callback out again through `remove`.
    int add(Callback<Args...> callback) {
        entries_.removeIf([](const Entry& entry) { return !entry.callback; });
        entries_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void remove(int id) {
        entries_.removeIf([id](const Entry& entry) { return entry.id == id; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        for (const Entry& entry : List<Entry>(entries_)) entry.callback(args...);
    }

private:
    struct Entry {
        int id;
        Callback<Args...> callback;
    };

    List<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace sb
