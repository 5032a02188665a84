#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/tween/tween.h"

// The inside of tweens. Game code needs only tween.h.

namespace sb {

/// What a tween writes, as bits, so that a newer tween can tell which older ones it replaces.
namespace property {
enum : unsigned {
    none = 0,
    x = 1,
    y = 2,
    position = x | y,
    scale = 4,
    size = 8,
    angle = 16,
    alpha = 32,
    color = alpha | 64,
    text = 128,
};
}

/// The course of one tween or sequence through its delay and its passes to its callbacks.
class Playback {
public:
    /// Writes the value for an eased amount of the way.
    using Apply = std::function<void(float)>;
    /// Reads the start value.
    using Begin = std::function<Apply()>;

    Playback(Entity& target, unsigned properties, float seconds, Begin begin);

    Ease ease = Ease::OutQuad;
    Callback<> onComplete;
    Callback<> onEnd;

    void setDelay(float seconds);
    void setLoops(int passes, Loop loop);

    Entity& target() const { return *target_; }
    bool running() const { return state_ == State::Running && target_; }
    void complete();
    void kill();

    // Of a sequence, which is a playback with steps in place of a value.

    enum class Place { AfterAll, BesideLast };
    void add(std::shared_ptr<Playback> step, Place place);

private:
    friend class Tweens;

    enum class State { Running, Completed, Killed };

    struct Step {
        std::shared_ptr<Playback> playback;
        double start;
    };

    double length() const { return delay_ + seconds_ * passes_; }
    /// To a time since the start of the delay.
    void seek(double time);
    void play(double timeInPass);
    void write(float amount);
    /// A tween of no duration has acted before it could know that it has to wait.
    void takeBack();
    void rewindSteps();
    void end(State state);

    Handle<Entity> target_;
    unsigned properties_;
    double seconds_;
    Begin begin_;
    Apply apply_;
    std::vector<Step> steps_;
    double delay_ = 0;
    double time_ = 0;
    double lastAppendedAt_ = 0;
    int passes_ = 1;
    int pass_ = 0;
    Loop loop_ = Loop::Restart;
    State state_ = State::Running;
    bool isStep_ = false;
    bool begun_ = false;
    bool replaced_ = false;
};

/// Holds every tween and moves it on.
class Tweens : public Service<Tweens> {
public:
    /// Without `begin` it writes nothing itself.
    std::shared_ptr<Playback> start(Entity& target, unsigned properties, float seconds,
                                    Playback::Begin begin);
    void killAllOf(const Entity& target);
    /// Whether any is running that will come to an end.
    bool busy() const;

    /// Once a frame. What a callback starts waits for the next frame.
    void advance(float seconds);

private:
    friend class Playback;

    void handOverTo(const Playback& newest);

    std::vector<std::shared_ptr<Playback>> all_;  ///< Oldest first, the steps of sequences too.
};

inline Tweens& tweens() {
    return Tweens::current();
}

/// Unlike `mix`, exactly `to` at the end.
template <class T>
T along(T from, T to, float amount) {
    return amount == 1 ? to : mix(from, to, amount);
}

/// A tween from what `get` gives when it begins.
template <class T, class Get, class Set>
Tween tweenTo(Entity& target, unsigned properties, T to, float seconds, Get get, Set set) {
    return Tween(tweens().start(target, properties, seconds, [=]() -> Playback::Apply {
        return [=, from = T(get())](float amount) { set(along(from, to, amount)); };
    }));
}

/// `field` is a part of the target.
template <class T>
Tween tweenField(Entity& target, unsigned properties, T& field, T to, float seconds) {
    return tweenTo(
        target, properties, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

}  // namespace sb
