/*
 * Runs the components of a scene and takes objects in and out of it. `runAll` starts what is
 * queued and then walks `running_`, where a component that leaves only empties its slot. Destroyed
 * trees wait in `graveyard_` until `endFrame`, which also closes the gaps in `running_`.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/component.h"

namespace sb {

World::World() : stage_(std::make_unique<Object>("")) {
    stage_->isStage_ = true;
    stage_->refreshActiveFlags();
}

World::~World() = default;

void World::schedule(float seconds, Delayed delayed) {
    delayed.due = gameClock().now() + seconds;
    delayed_.push_back(std::move(delayed));
}

void World::enlist(Component& component) {
    component.runningSlot_ = static_cast<int>(running_.size());
    running_.push_back(&component);
    // A component past its created state is enlisted again without a second start.
    if (component.life_ == Component::Life::Created) starting_.push_back(component);
}

void World::discharge(Component& component) {
    // The slot is emptied rather than erased, because a walk may be under way and the other
    // components rely on their indices. The component must be enlisted, as -1 is no valid slot.
    running_[std::exchange(component.runningSlot_, -1)] = nullptr;
}

void World::runStarts() {
    // By index: a start may queue more.
    for (int i = 0; i < starting_.size(); ++i) {
        if (Component* component = starting_[i].orNull()) component->runStart();
    }
    starting_.clear();
}

void World::runAll(Step step) {
    const auto hook = step == Step::Fixed   ? &Component::onFixedStep
                      : step == Step::Frame ? &Component::onFrame
                                            : &Component::onLateFrame;
    runStarts();
    // What is enabled on the way joins the next walk, after its start.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        if (running_[i]) running_[i]->run(hook);
    }
}

void World::runFrame() {
    runAll(Step::Frame);
    runDelayed();
}

void World::runDelayed() {
    for (int i = 0, count = delayed_.size(); i < count; ++i) {
        Delayed& delayed = delayed_[i];
        if (delayed.due > gameClock().now()) continue;
        // A copy, because the action may schedule more and so move the entries of `delayed_`;
        // `delayed` is not touched after the call.
        const Callback<> action = delayed.action;
        if (delayed.repeatEvery > 0) {
            // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with
            // a repeat of 0.5 and run at 2.1, it is next due at 2.5.
            delayed.due += delayed.repeatEvery;
        } else {
            delayed.action = {};
        }
        action();
    }
    delayed_.removeIf([](const Delayed& delayed) { return !delayed.action; });
}

void World::endFrame() {
    // Nothing is drawn before it has started, or after it was told to go.
    while (!starting_.empty() || !atFrameEnd_.empty()) {
        // The list is taken out first, so what an action adds lands in a fresh one and is handled
        // in the next round.
        for (const Callback<>& action : std::exchange(atFrameEnd_, {})) action();
        runStarts();
    }
    if (beforeFreeing) beforeFreeing();
    std::erase(running_, nullptr);
    // `discharge` finds components by slot, so the numbers must follow the closing of gaps: in [a,
    // null, b], b moves from 2 to 1.
    for (size_t i = 0; i < running_.size(); ++i) running_[i]->runningSlot_ = static_cast<int>(i);
    std::exchange(graveyard_, {}).clear();
}

void World::destroyTogether(std::vector<Object*> roots) {
    // Leaves out the stage, which has no parent, and trees already being destroyed, as when a hook
    // below asks for the same object again.
    std::erase_if(roots, [](const Object* root) { return root->dying_ || !root->parent_; });
    List<Handle<Component>> components;
    for (Object* root : roots) {
        for (Object& object : root->subtree()) {
            object.dying_ = true;
            for (const auto& component : object.components_) components.push_back(*component);
        }
        root->refreshActiveFlags();
    }
    // Pending hooks run for all the components before the first `runDestroy`, and the trees are
    // still attached during both passes. Handles are tested each time, since a hook may remove a
    // component.
    for (const auto step : {&Component::runPendingHooks, &Component::runDestroy}) {
        for (const Handle<Component>& component : components) {
            if (component) (*component.*step)();
        }
    }
    for (Object* root : roots) {
        root->retireTree();
        graveyard_.push_back(root->detach());
    }
}

void World::destroyTop(bool alsoKept) {
    // A last hook may create a manager on demand, which then has to go too.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds; ++round) {
        std::vector<Object*> doomed;
        for (const auto& top : stage_->children_) {
            if (alsoKept || !top->kept_) doomed.push_back(top.get());
        }
        if (doomed.empty()) return;
        destroyTogether(std::move(doomed));
    }
}

void World::replaceScene(std::unique_ptr<Object> scene) {
    destroyTop(false);
    // Only the children move to the stage; hooks wait until all of them are attached.
    for (auto& top : std::exchange(scene->children_, {})) stage_->attach(std::move(top)).refreshActiveFlags();
    stage_->runPendingHooks();
}

void World::clear() {
    destroyTop(false);
    // Kept objects go second, so they are still there while the others run their last hooks.
    destroyTop(true);
    endFrame();
}

}  // namespace sb
