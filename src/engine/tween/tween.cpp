/*
 * Forwards the calls of game code to the `Playback` behind a handle. A handle holds it weakly, so
 * `Tweens` alone decides how long it lives, and every call first goes through `ifRunning`, which
 * makes it do nothing once the playback is over. The setters return a copy that refers to the same
 * playback, so calls can be chained. Pauses and callbacks in a sequence are ordinary steps that
 * write no value.
 */
#include "engine/tween/tween.h"

#include "engine/scene/component.h"
#include "engine/tween/playback.h"

namespace sb {
namespace {

// The shared pointer keeps the playback alive while the caller works on it, even if a callback
// runs meanwhile.
std::shared_ptr<Playback> ifRunning(const std::weak_ptr<Playback>& playback) {
    const auto held = playback.lock();
    return held && held->running() ? held : nullptr;
}

}  // namespace

Tween Tween::ease(Ease ease) const {
    if (const auto playback = ifRunning(playback_)) playback->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (const auto playback = ifRunning(playback_)) playback->setDelay(seconds);
    return *this;
}

Tween Tween::loops(int passes, Loop loop) const {
    if (const auto playback = ifRunning(playback_)) playback->setLoops(passes, loop);
    return *this;
}

Tween Tween::onComplete(Callback<> callback) const {
    if (const auto playback = ifRunning(playback_)) playback->onComplete = std::move(callback);
    return *this;
}

Tween Tween::onEnd(Callback<> callback) const {
    if (const auto playback = ifRunning(playback_)) playback->onEnd = std::move(callback);
    return *this;
}

bool Tween::active() const {
    return ifRunning(playback_) != nullptr;
}

void Tween::kill() const {
    if (const auto playback = ifRunning(playback_)) playback->kill();
}

void Tween::complete() const {
    if (const auto playback = ifRunning(playback_)) playback->complete();
}

Sequence Sequence::append(const Tween& tween) const {
    const auto sequence = ifRunning(playback_);
    const auto step = ifRunning(tween.playback_);
    if (sequence && step) sequence->add(step, Playback::Place::AfterAll);
    return *this;
}

Sequence Sequence::join(const Tween& tween) const {
    const auto sequence = ifRunning(playback_);
    const auto step = ifRunning(tween.playback_);
    if (sequence && step) sequence->add(step, Playback::Place::BesideLast);
    return *this;
}

Sequence Sequence::interval(float seconds) const {
    const auto sequence = ifRunning(playback_);
    return sequence ? append(Tween(tweens().start(sequence->target(), property::none, seconds, {}))) : *this;
}

Sequence Sequence::callback(Callback<> callback) const {
    const auto sequence = ifRunning(playback_);
    // An empty sequence has no length and nothing to write, so it completes as soon as its turn
    // comes, again in each pass of a loop.
    return sequence ? append(tween::sequence(sequence->target()).onComplete(std::move(callback))) : *this;
}

Tween tween::value(Entity& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // Without a property bit, several such tweens on one owner never replace each other.
    return tweenTo(owner, property::none, to, seconds, [from] { return from; }, std::move(set));
}

Sequence tween::sequence(Entity& owner) {
    return Sequence(tweens().start(owner, property::none, 0, {}));
}

void tween::killAll(Object& object) {
    // Listed before the first kill, because `onEnd` callbacks run inside it and may remove
    // components or the object itself. The handles are then tested one by one.
    const List<Handle<Component>> components = object.getAll<Component>();
    tweens().killAllOf(object);
    for (const Handle<Component>& component : components) {
        if (component) tweens().killAllOf(*component);
    }
}

}  // namespace sb
