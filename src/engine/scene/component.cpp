/*
 * Takes a component from dormant to destroyed and handles its calls by name. `runPendingHooks` is
 * the centre: it compares the flags with what has been run and calls the hooks that are due, so a
 * flag is set first and that method called after. Hooks go through `guarded`, so one that throws
 * is logged and the change of state still goes on.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace sb {

std::string Component::path() const {
    return fmt::format("{} ({})", object_->path(), type_->name());
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    runPendingHooks();
}

void Component::run(void (Component::*hook)()) {
    guarded(*this, [&] { (this->*hook)(); });
}

void Component::runPendingHooks() {
    // A flag changed inside `onCreate` is not acted on here; the outer call reads the flags again
    // once the hook returns.
    if (life_ == Life::Creating) return;
    if (life_ == Life::Dormant) {
        if (removed_ || !object_->activeInTree()) return;
        // Queued first, so that it starts before whatever its creation brings to life.
        world().starting_.push_back(this);
        life_ = Life::Creating;
        run(&Component::onCreate);
        // `onCreate` may have destroyed the component, and that state must stay.
        if (life_ == Life::Creating) life_ = Life::Created;
    }
    const bool shouldRun = enabled_ && !removed_ && object_->activeInTree();
    if (shouldRun == running()) return;
    if (shouldRun) {
        world().enlist(*this);
        run(&Component::onEnable);
    } else {
        world().discharge(*this);
        run(&Component::onDisable);
    }
}

void Component::runStart() {
    if (life_ != Life::Created || !running()) return;
    life_ = Life::Started;
    run(&Component::onStart);
}

void Component::runDestroy() {
    // The state changes first, so `onDestroy` cannot run twice; a component never created gets
    // none.
    const Life before = std::exchange(life_, Life::Destroyed);
    if (before != Life::Dormant && before != Life::Destroyed) run(&Component::onDestroy);
}

void Component::remove() {
    world().atFrameEnd({this, &Component::removeNow});
}

void Component::removeNow() {
    if (!alive() || std::exchange(removed_, true)) return;
    runPendingHooks();
    runDestroy();
    retire();
    auto& siblings = object_->components_;
    // Looked up after the hooks, which may have changed the list.
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    world().graveyard_.push_back(std::move(*place));
    siblings.erase(place);
}

bool Component::tryCall(std::string_view method, const Argument& argument) {
    if (!alive()) return false;
    const Method* found = type_->method(method, argument);
    if (found) guarded(*this, [&] { found->invoke(*this, argument); });
    return found != nullptr;
}

void Component::callLater(std::string_view method, float seconds, float repeatEvery) {
    // The name is copied, as the view may be gone when the call is due.
    const auto call = [this, name = std::string(method)] {
        if (!tryCall(name)) log::error("{} has no receiver for \"{}\"", path(), name);
    };
    world().schedule(seconds, {{this, call}, std::string(method), repeatEvery});
}

void Component::cancelCalls(std::string_view method) {
    for (World::Delayed& delayed : world().delayed_) {
        // Emptied and not erased, so walks over the list stay valid.
        if (delayed.isCallOf(*this, method)) delayed.action = {};
    }
}

bool Component::hasPendingCall(std::string_view method) const {
    return std::ranges::any_of(
        world().delayed_, [&](const World::Delayed& delayed) { return delayed.isCallOf(*this, method); });
}

}  // namespace sb
