/*
 * Runs a state machine whose states are clips: each frame either takes a transition or moves the
 * current clip on. Triggers wait until a transition uses them or the component is disabled, while
 * integers are only compared. Clips hold no time, so the time within the state is kept here.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"

namespace sb {

void Animator::State::describe(RecordSchema<State>& schema) {
    schema.field("name", &State::name);
    schema.field("clip", &State::clip);
}

void Animator::Transition::describe(RecordSchema<Transition>& schema) {
    schema.field("from", &Transition::from);
    schema.field("to", &Transition::to);
    schema.field("trigger", &Transition::trigger);
    schema.field("integer", &Transition::integer);
    schema.field("equals", &Transition::equals);
}

void Animator::describe(Schema<Animator>& schema) {
    schema.field("states", &Animator::states_);
    schema.field("transitions", &Animator::transitions_);
    schema.method("setTrigger", &Animator::setTrigger);
}

void Animator::check(ContentReport& report) const {
    for (const State& state : states_) state.clip.report(report);
    for (const Transition& way : transitions_) {
        report.require(indexOf(way.to) >= 0 && (way.from.empty() || indexOf(way.from) >= 0),
                       fmt::format("the transition to \"{}\" names a state that does not exist", way.to));
    }
}

void Animator::setTrigger(const std::string& name) {
    // Setting a waiting trigger again adds nothing, so one transition uses it up.
    if (!triggers_.contains(name)) triggers_.push_back(name);
}

std::string Animator::playing() const {
    return states_.hasIndex(current_) ? states_[current_].name : std::string();
}

void Animator::onDisable() {
    // With no state, `playing` gives the empty text, so only transitions with an empty `from` can
    // apply next.
    current_ = -1;
    triggers_.clear();
}

void Animator::onFrame() {
    // The first allowed transition in list order wins, and at most one is taken in a frame.
    const auto way = std::ranges::find_if(transitions_, [this](const Transition& t) { return allows(t); });
    if (way != transitions_.end()) {
        triggers_.remove(way->trigger);
        enter(indexOf(way->to));
    } else if (states_.hasIndex(current_) && !states_[current_].clip.isOverAt(time_)) {
        // `before` gets the old time: from 0.5 with a frame of 0.25, the clip plays from 0.5 to
        // 0.75. The check above stops a finished clip, so its end actions are not repeated.
        const double before = std::exchange(time_, time_ + gameClock().frameTime());
        states_[current_].clip.play(before, time_);
    }
}

bool Animator::allows(const Transition& way) const {
    if (!way.from.empty() && way.from != playing()) return false;
    // Without a trigger to use up, it would start its own state again in every frame.
    if (way.trigger.empty() ? way.to == playing() : !triggers_.contains(way.trigger)) return false;
    const auto value = integers_.find(way.integer);
    // An integer that was never set counts as 0.
    return way.integer.empty() || way.equals == (value == integers_.end() ? 0 : value->second);
}

int Animator::indexOf(const std::string& state) const {
    const auto found = std::ranges::find(states_, state, &State::name);
    return found == states_.end() ? -1 : static_cast<int>(found - states_.begin());
}

void Animator::enter(int state) {
    current_ = state;
    time_ = 0;
    // Shows the opening pose in the frame of the transition; time moves on from the next frame.
    if (states_.hasIndex(state)) states_[state].clip.show(0);
}

SB_COMPONENT(Animator);

}  // namespace sb
