/*
 * Moves tweens and sequences through time. `Tweens::advance` seeks each running playback that is
 * not a step; `seek` turns the time into a pass and a time within it, `play` writes the value or
 * seeks the steps, and `end` runs the callbacks. Steps also stand in `all_`, but only their
 * sequence drives them. Callbacks may start, add or kill playbacks in the middle of all this, so
 * loops go by index and state is checked again after each call that can run one.
 */
#include "engine/tween/playback.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace sb {

Playback::Playback(Entity& target, unsigned properties, float seconds, Begin begin)
    : target_(target),
      properties_(properties),
      seconds_(seconds > 0 ? seconds : 0),
      begin_(std::move(begin)) {}

void Playback::setDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    if (delay_ > 0) takeBack();
}

void Playback::setLoops(int passes, Loop loop) {
    if (loop == Loop::Yoyo && !begin_) fail("a sequence cannot loop as a yoyo");
    passes_ = passes < 0 ? Tween::forever : std::max(passes, 1);
    loop_ = loop;
}

void Playback::add(std::shared_ptr<Playback> step, Place place) {
    if (step.get() == this || step->isStep_) fail("a tween can be a step of one other sequence only");
    if (step->passes_ == Tween::forever) fail("an endless tween cannot be a step of a sequence");
    if (place == Place::AfterAll) lastAppendedAt_ = seconds_;
    // The step's length is read once, here. After a step of 1 second, one of 3 joined to it also
    // starts at 0, and the next one appended starts at 3.
    seconds_ = std::max(seconds_, lastAppendedAt_ + step->length());
    step->isStep_ = true;
    step->takeBack();
    steps_.push_back({std::move(step), lastAppendedAt_});
}

// Writes the start value back and forgets it, so that `begin_` reads a fresh one when the turn
// really comes.
void Playback::takeBack() {
    if (seconds_ > 0 || !apply_) return;
    write(0);
    apply_ = nullptr;
    begun_ = false;
}

void Playback::seek(double time) {
    time_ = time;
    const double played = time - delay_;
    if (played + Clock::slack < 0) return;

    const bool over = passes_ != Tween::forever && played + Clock::slack >= seconds_ * passes_;
    const int pass = over ? passes_ - 1 : seconds_ > 0 ? static_cast<int>(played / seconds_) : pass_;
    // Each pass that a long frame skips is still played to its end, so its steps act and call
    // back. With passes of 1 second, a jump from 0.5 to 2.5 finishes passes 0 and 1 and then plays
    // half of pass 2. A callback may end this playback or move it on, which stops the loop.
    while (pass_ < pass) {
        const int finishing = pass_;
        play(seconds_);
        if (!running() || pass_ != finishing) return;
        ++pass_;
        rewindSteps();
    }
    // A sequence runs past its length for a step that has grown since it was added.
    play(over && begin_ ? seconds_ : played - pass_ * seconds_);
    if (over) end(State::Completed);
}

void Playback::play(double timeInPass) {
    if (begin_) {
        const float progress = seconds_ > 0 ? static_cast<float>(timeInPass / seconds_) : 1;
        const bool backwards = loop_ == Loop::Yoyo && pass_ % 2 == 1;
        // One of no duration has acted already, and must not undo what has been set since.
        if (seconds_ > 0 || !begun_) write(eased(ease, backwards ? 1 - progress : progress));
    }
    // By index: a callback may add steps.
    for (size_t i = 0; i < steps_.size() && running(); ++i) {
        Playback& step = *steps_[i].playback;
        if (step.running()) step.seek(timeInPass - steps_[i].start);
    }
}

void Playback::write(float amount) {
    // A replaced tween only stops writing; its time and callbacks go on.
    if (replaced_ || !running()) return;
    const bool written = guarded(*target_, [&] {
        if (!begun_) tweens().handOverTo(*this);
        begun_ = true;
        if (!apply_) apply_ = begin_();
        apply_(amount);
    });
    if (!written) kill();
}

// `apply_` is kept, so a later pass starts from the value read in the first one. Clearing `begun_`
// makes a step take its property over again, and clearing `replaced_` lets it write again.
void Playback::rewindSteps() {
    for (const Step& step : steps_) {
        Playback& playback = *step.playback;
        if (playback.state_ == State::Killed) continue;
        playback.state_ = State::Running;
        playback.pass_ = 0;
        playback.begun_ = playback.replaced_ = false;
        playback.rewindSteps();
    }
}

void Playback::complete() {
    if (passes_ == Tween::forever) passes_ = pass_ + 1;
    seek(std::max(time_, length()));
}

void Playback::kill() {
    end(State::Killed);
}

void Playback::end(State state) {
    if (!running()) return;
    // A step that a callback has just added is still to come.
    const auto isToCome = [](const Step& step) { return step.playback->running(); };
    if (state == State::Completed && std::ranges::any_of(steps_, isToCome)) return;

    // Set before the callbacks, so that a `kill` or `complete` from inside them finds nothing
    // running and they run once.
    state_ = state;
    for (const Step& step : steps_) step.playback->kill();
    if (state == State::Completed) onComplete();
    onEnd();
}

std::shared_ptr<Playback> Tweens::start(Entity& target, unsigned properties, float seconds,
                                        Playback::Begin begin) {
    const auto playback = std::make_shared<Playback>(target, properties, seconds, std::move(begin));
    all_.push_back(playback);
    if (playback->seconds_ == 0) playback->play(0);
    return playback;
}

void Tweens::handOverTo(const Playback& newest) {
    if (newest.properties_ == property::none) return;
    const Entity* target = newest.target_.orNull();
    // One that has yet to begin in this very advance is older too, unless it waits.
    bool older = true;
    for (const auto& other : all_) {
        if (other.get() == &newest) {
            older = false;
        } else if (other->properties_ != property::none && (other->properties_ & ~newest.properties_) == 0) {
            // The newest must cover every bit of the other: `position` (3) replaces `x` (1), but
            // `x` leaves a `position` tween running, as bit 2 remains. One that has begun gives
            // way wherever it stands in the list.
            const bool due = other->begun_ || (older && !other->isStep_ && other->delay_ == 0);
            if (due && other->target_ == target) other->replaced_ = true;
        }
    }
}

void Tweens::killAllOf(const Entity& target) {
    // The count is taken first, so tweens that an `onEnd` starts on the same target are spared.
    for (size_t i = 0, count = all_.size(); i < count; ++i) {
        if (all_[i]->target_ == target) all_[i]->kill();
    }
}

bool Tweens::busy() const {
    return std::ranges::any_of(all_, [](const auto& playback) {
        return !playback->isStep_ && playback->running() && playback->passes_ != Tween::forever;
    });
}

void Tweens::advance(float seconds) {
    for (size_t i = 0, count = all_.size(); i < count; ++i) {
        Playback& playback = *all_[i];
        if (!playback.isStep_ && playback.running()) playback.seek(playback.time_ + seconds);
    }
    // A step lasts as long as its sequence holds it, because a loop plays it again.
    std::erase_if(all_, [](const std::shared_ptr<Playback>& playback) {
        return playback->isStep_ ? playback.use_count() == 1 : !playback->running();
    });
}

}  // namespace sb
