/*
 * Owns the simulation while there are colliders, and turns its overlaps into enter and exit calls.
 * After each step the current touches are compared with those of the step before, and the
 * differences are told to the handlers on both objects.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace sb {
namespace {

using Hook = void (TriggerHandler::*)(Object&);

void tell(Handle<Collider> listener, Handle<Collider> other, Hook hook) {
    if (!listener) return;
    for (const Handle<Component>& component : listener->object().getAll<Component>()) {
        // Handlers run game code that may destroy components or the other collider, so both
        // handles are tested again before every call.
        auto* handler = dynamic_cast<TriggerHandler*>(component.orNull());
        if (handler && component->running() && other)
            guarded(*component, [&] { (handler->*hook)(other->object()); });
    }
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::add(Collider& collider) {
    if (!simulation_) simulation_ = std::make_unique<Simulation>();
    simulation_->add(collider);
}

void Physics::remove(Collider& collider) {
    // Forgetting the touches here is why a collider that is disabled causes no exit call.
    touches_.removeIf([&](const Touch& touch) { return touch.involves(collider); });
    simulation_->remove(collider);
    if (simulation_->empty()) simulation_.reset();
}

void Physics::step(float seconds) {
    if (!simulation_) return;
    simulation_->step(seconds);
    reportTouches();
}

void Physics::slide(CharacterController& character, Vec2 by) {
    if (simulation_) simulation_->slide(character, by);
}

void Physics::reportTouches() {
    List<Touch> now;
    for (const auto& [first, second] : simulation_->overlaps()) now.push_back({first, second});

    List<std::pair<Touch, Hook>> news;
    for (const Touch& touch : touches_) {
        // Touches compare equal in either order, so it does not matter which collider Box2D names
        // first.
        if (now.contains(touch)) continue;
        // A shrinking panel has not moved anything apart.
        if (isShrunk(touch.first->object()) || isShrunk(touch.second->object())) {
            now.push_back(touch);
        } else {
            news.emplace_back(touch, &TriggerHandler::onTriggerExit);
        }
    }
    for (const Touch& touch : now) {
        if (!touches_.contains(touch)) news.emplace_back(touch, &TriggerHandler::onTriggerEnter);
    }
    // Stored before any handler runs. A handler may disable a collider, which edits touches_ and
    // can even destroy the simulation, so the loop below reads only its own list.
    touches_ = std::move(now);

    for (const auto& [touch, hook] : news) {
        // An earlier handler may have hidden either.
        if (!touch.first || !touch.second || !touch.first->running() || !touch.second->running()) continue;
        tell(touch.first, touch.second, hook);
        tell(touch.second, touch.first, hook);
    }
}

}  // namespace sb
