#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/callback.h"
#include "engine/tween/ease.h"

namespace sb {

class Graphic;
class Group;
class Object;
class Playback;
class Text;

enum class Loop { Restart, Yoyo };

/// Refers to a change over time. Dropping it stops nothing, and every call on one that is over is ignored.
///
///     tween::scale(root, 1, 0.3f).ease(Ease::OutBack).onComplete({this, &Panel::opened});
///
/// A tween begins at the engine's next advance, after its delay, and only then reads its start value. It
/// takes its property over from older tweens, which still call back on time. It runs in game time, also
/// while its target is hidden, and dies with its target without calling back. One of no duration sets its
/// value inside the call that makes it, and calls back at the next advance.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    /// `Ease::OutQuad` unless set.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// The number of passes, or `forever`. Each way of a yoyo is one pass.
    Tween loops(int passes, Loop loop = Loop::Restart) const;
    /// Each of these replaces the one set before; `{}` takes it away.
    Tween onComplete(Callback<> callback) const;
    /// When completed, after `onComplete`, or when killed.
    Tween onEnd(Callback<> callback) const;

    bool active() const;
    /// Stops where it is. `onEnd` runs inside this call.
    void kill() const;
    /// Jumps to the end; of the current pass if it loops forever. The callbacks run inside this call.
    void complete() const;

private:
    friend class Sequence;

    std::weak_ptr<Playback> playback_;
};

/// Tweens, pauses and callbacks in a row. A tween is set up in full before it is added, and keeps its own
/// ease. A sequence can loop, but not as a yoyo.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& tween) const;
    /// Beside what was appended last.
    Sequence join(const Tween& tween) const;
    Sequence interval(float seconds) const;
    Sequence callback(Callback<> callback) const;
};

namespace tween {

// In the parent's space.
Tween move(Object& object, Vec2 to, float seconds);
Tween moveX(Object& object, float to, float seconds);
Tween moveY(Object& object, float to, float seconds);
/// To a place in hops of that height.
Tween jump(Object& object, Vec2 to, float height, int hops, float seconds);

Tween moveWorld(Object& object, Vec2 to, float seconds);
Tween moveWorldX(Object& object, float to, float seconds);
Tween moveWorldY(Object& object, float to, float seconds);

Tween scale(Object& object, Vec2 to, float seconds);
Tween scale(Object& object, float to, float seconds);
Tween resize(Object& object, Vec2 to, float seconds);

/// The short way round. At the end the angle is `to` as given.
Tween rotate(Object& object, float to, float seconds);
Tween rotateWorld(Object& object, float to, float seconds);
/// By any amount, also several turns.
Tween rotateBy(Object& object, float degrees, float seconds);

/// Dies down and ends where it began. Each swing turns back, give or take `randomness` degrees.
Tween shakePosition(Object& object, Vec2 strength, float seconds, int swingsPerSecond = 10,
                    float randomness = 90);
Tween shakeAngle(Object& object, float degrees, float seconds, int swingsPerSecond = 10);

Tween fade(Graphic& graphic, float alpha, float seconds);
Tween fade(Group& group, float alpha, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);
/// Of the object's `Graphic`; an `Error` without one.
Tween fade(Object& object, float alpha, float seconds);
Tween color(Object& object, Color to, float seconds);

/// Writes `content` character by character over what the text shows, with its tags whole.
Tween type(Text& text, std::string content, float seconds);

/// `set` is never called once the owner is gone.
Tween value(Entity& owner, float from, float to, float seconds, std::function<void(float)> set);

Sequence sequence(Entity& owner);

/// Kills the tweens of the object and of its components.
void killAll(Object& object);

}  // namespace tween
}  // namespace sb
