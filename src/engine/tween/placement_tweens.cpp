/*
 * Builds the tweens that move, scale, resize, turn and shake an object. Plain changes go through
 * `tweenField` or `tweenTo`. Jumps and turns give `Tweens::start` a function that reads the start
 * value when the tween begins and returns the one that writes each amount. The property bits
 * decide which older tweens are replaced; a shake passes none, so it runs beside the others.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/tween/playback.h"

// The functions below hold their object by reference: a playback calls them only while it lives.

namespace sb::tween {
namespace {

using Apply = Playback::Apply;

// Reads the whole world point anew for each write and swaps in one coordinate, so the other keeps
// whatever it has at that moment.
Tween alongWorldAxis(Object& object, unsigned properties, float Vec2::* axis, float to, float seconds) {
    const auto get = [&object, axis] { return object.worldPosition().*axis; };
    const auto set = [&object, axis](float value) {
        Vec2 point = object.worldPosition();
        point.*axis = value;
        object.setWorldPosition(point);
    };
    return tweenTo(object, properties, to, seconds, get, set);
}

// The sum can miss `to` by rounding or by whole turns, so the end is set outright: from 350 to 10
// the short way is 20 degrees, which would stop at 370.
float turned(float from, float to, float amount) {
    return amount == 1 ? to : from + angleBetween(from, to) * amount;
}

/// A shake adds to its field, so that two at once still end where the first began.
template <class T, class NextSwing>
Tween shake(Object& object, T& field, float seconds, int swingsPerSecond, NextSwing nextSwing) {
    const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(swingsPerSecond)));
    List<T> offsets(swings + 1);
    // The first and last offsets stay at their default, so the shake starts and ends without one.
    // With 10 swings the factor falls from 1 for the first swing to 0.2 for the ninth.
    for (int i = 1; i < swings; ++i) offsets[i] = nextSwing() * (1 - float(i - 1) / float(swings));

    // `rest` and `added` last from one write to the next. Where the field differs from their sum,
    // something else has written to it, such as a second shake, and `rest` takes that in before
    // the new offset is added.
    const auto apply = [&field, offsets, swings, rest = T{}, added = T{}](float amount) mutable {
        const float place = std::clamp(amount, 0.f, 1.f) * float(swings);
        const int swing = std::min(static_cast<int>(place), swings - 1);
        // Left alone, the field comes to rest without any rounding error.
        if (field != rest + added) rest = field - added;
        added = along(offsets[swing], offsets[swing + 1], eased(Ease::InOutSine, place - float(swing)));
        field = rest + added;
    };
    return Tween(tweens().start(object, property::none, seconds, [apply] { return apply; }))
        .ease(Ease::Linear);
}

}  // namespace

Tween move(Object& object, Vec2 to, float seconds) {
    return tweenField(object, property::position, object.position, to, seconds);
}

Tween moveX(Object& object, float to, float seconds) {
    return tweenField(object, property::x, object.position.x, to, seconds);
}

Tween moveY(Object& object, float to, float seconds) {
    return tweenField(object, property::y, object.position.y, to, seconds);
}

Tween jump(Object& object, Vec2 to, float height, int hops, float seconds) {
    const auto begin = [=, &object]() -> Apply {
        return [=, &object, from = object.position](float amount) {
            // With 3 hops, an amount of 0.5 gives 1.5, the middle of the second hop, where 4 * 0.5
            // * 0.5 makes the full height. At an amount of 1 the remainder is 0, so the object
            // lands on `to`.
            const float hop = std::fmod(amount * static_cast<float>(hops), 1.f);
            object.position = along(from, to, amount) + Vec2{0, 4 * height * hop * (1 - hop)};
        };
    };
    return Tween(tweens().start(object, property::position, seconds, begin)).ease(Ease::Linear);
}

Tween moveWorld(Object& object, Vec2 to, float seconds) {
    return tweenTo(
        object, property::position, to, seconds, [&object] { return object.worldPosition(); },
        [&object](Vec2 point) { object.setWorldPosition(point); });
}

Tween moveWorldX(Object& object, float to, float seconds) {
    return alongWorldAxis(object, property::x, &Vec2::x, to, seconds);
}

Tween moveWorldY(Object& object, float to, float seconds) {
    return alongWorldAxis(object, property::y, &Vec2::y, to, seconds);
}

Tween scale(Object& object, Vec2 to, float seconds) {
    return tweenField(object, property::scale, object.scale, to, seconds);
}

Tween scale(Object& object, float to, float seconds) {
    return scale(object, {to, to}, seconds);
}

Tween resize(Object& object, Vec2 to, float seconds) {
    return tweenField(object, property::size, object.size, to, seconds);
}

Tween rotate(Object& object, float to, float seconds) {
    return Tween(tweens().start(object, property::angle, seconds, [&object, to]() -> Apply {
        return [&object, to, from = object.angle](float amount) { object.angle = turned(from, to, amount); };
    }));
}

Tween rotateWorld(Object& object, float to, float seconds) {
    return Tween(tweens().start(object, property::angle, seconds, [&object, to]() -> Apply {
        const float from = object.worldAngle();
        return [&object, to, from](float amount) { object.setWorldAngle(turned(from, to, amount)); };
    }));
}

Tween rotateBy(Object& object, float degrees, float seconds) {
    return Tween(tweens().start(object, property::angle, seconds, [&object, degrees]() -> Apply {
        return
            [&object, degrees, from = object.angle](float amount) { object.angle = from + degrees * amount; };
    }));
}

Tween shakePosition(Object& object, Vec2 strength, float seconds, int swingsPerSecond, float randomness) {
    float direction = dice().between(0, 360);
    // `shake` calls this only while it fills its offsets, so capturing locals by reference is
    // enough. Half a turn each time sends the swings back and forth across the resting place.
    return shake(object, object.position, seconds, swingsPerSecond, [&] {
        direction += 180 + dice().between(-randomness, randomness);
        return rotated({1, 0}, direction) * strength;
    });
}

Tween shakeAngle(Object& object, float degrees, float seconds, int swingsPerSecond) {
    return shake(object, object.angle, seconds, swingsPerSecond, [&] { return degrees = -degrees; });
}

}  // namespace sb::tween
