/*
 * Turns gestures into input events and runs the frames that handle them. A gesture first goes
 * through `aimAt`, which looks again frame by frame, dragging a scrolling view if it must, until a
 * tap would reach the target, and otherwise throws an error that names the obstacle. `waitUntil`
 * bounds the waiting by `patience_`, which `holdsAtOnce` sets to zero for a while. `pointer_`
 * keeps the finger's place between the parts of a gesture, so `pointerDown` has to come before
 * `pointerTo` and `pointerUp`.
 */
#include "playtest/player/player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "engine/tween/playback.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

namespace sb {
namespace {

// Rounds up to whole frames. The small amount taken off keeps a product such as 21.0000000001,
// which is 21 but for rounding, from becoming 22.
int framesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds * gameClock().framesPerSecond() - 1e-6));
}

// Tells apart the ways `meant` can come back empty: too many shown, all hidden, or none at all.
[[noreturn]] void failToFind(const Target& target) {
    const List<Handle<Object>> shown = target.shownMatches();
    if (!shown.empty()) fail("{} is ambiguous; it could be{}", target.text(), pathsOf(shown));
    const List<Handle<Object>> hidden = target.matches();
    if (!hidden.empty()) fail("{} is hidden:{}", target.text(), pathsOf(hidden));
    fail("there is no {}", target.text());
}

[[noreturn]] void failToReach(const Object& object) {
    if (scenes().isLoading()) fail("\"{}\" takes no input while a scene loads", object.path());
    const Vec2 centre = boxAround(object).centre();
    if (!Rect::around({}, canvasSize).contains(centre)) fail("\"{}\" is off the screen", object.path());
    const Handle<Object> hit = input().hitTest(centre);
    if (!hit) fail("\"{}\" takes no taps", object.path());
    fail("\"{}\" is covered or takes no taps; a tap on it goes to \"{}\"", object.path(), hit->path());
}

/// Which way, and how far, to drag the screen-wide `ScrollView` around the object; 0 when it is in sight.
float dragToSee(const Object& object, const ScrollView& view) {
    constexpr float clearOfHud = 420;
    const Object& viewport = view.content->parent();
    if (!view.horizontal || viewport.size.x < canvasSize.x || !object.isInside(view.content)) return 0;
    const float x = boxAround(object).centre().x;
    // With content 2000 wide in a viewport of 1136, the travel is 864; at position 0.25, 216 of it
    // lies to the left and 648 to the right. An object at x 700 then gives -400, a drag to the
    // left. With no room on that side the answer is 0, as dragging further would change nothing.
    const float travel = view.content->size.x - viewport.size.x;
    const float scrolled = view.normalizedPosition().x * travel;
    const float room = x < 0 ? scrolled : travel - scrolled;
    return std::abs(x) > clearOfHud && room > 1 ? std::clamp(-x, -400.0f, 400.0f) : 0;
}

// Tries nine points, the middle first, for one where a drag goes to the view itself and not to
// something on it.
std::optional<Vec2> gripOn(const ScrollView& view) {
    for (const float y : {0, 150, -150}) {
        for (const float x : {0, 150, -150}) {
            if (receiverOf(input().hitTest({x, y}), Pointer::Drag) == view.object()) return Vec2{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace

void Player::bringIntoSight(const Target& target) {
    constexpr int mostDrags = 20;
    const Handle<Object> object = target.point() ? Handle<Object>() : target.meant();
    // A held pointer ends this, since the drag would break the gesture under way. Distance and
    // grip are worked out anew each round, because the last drag has moved the content.
    for (int drags = 0; object && drags < mostDrags && !input().pointerHeld(); ++drags) {
        const Handle<ScrollView> view = object->getAbove<ScrollView>();
        const float by = view && view->content ? dragToSee(object, view) : 0;
        const std::optional<Vec2> grip = by != 0 && !scenes().isLoading() ? gripOn(view) : std::nullopt;
        if (!grip) return;
        pointerDown(*grip);
        pointerTo(*grip + Vec2{by, 0}, 0.2);
        wait(0.4);  // Until it has no speed left to glide on with.
        pointerUp();
    }
}

void Player::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame_();
}

void Player::wait(double seconds) {
    runFrames(framesIn(seconds));
}

// Looks before it runs a frame, so 0 seconds means one look and no frame, and 2 frames mean three
// looks.
bool Player::waitUntil(const std::function<bool()>& condition, std::optional<double> seconds) {
    for (int left = framesIn(seconds.value_or(patience_)); !condition(); --left) {
        if (left == 0) return false;
        runFrame_();
    }
    return true;
}

bool Player::holdsAtOnce(const std::function<void()>& look) {
    const double kept = std::exchange(patience_, 0);
    try {
        look();
    } catch (const Error&) {
        patience_ = kept;
        return false;
    }
    patience_ = kept;
    return true;
}

void Player::settle(const std::function<bool()>& orUntil) {
    // Longer than the pauses between the steps of one animation, and than the locks against double taps.
    const int needed = framesIn(0.35);
    // Counts the quiet looks in a row: at 60 frames a second, `needed` is 21 and the 22nd ends the
    // wait, while a tween or load sets the count back to 0. The result is dropped, so running out
    // of patience is no failure.
    int quiet = 0;
    waitUntil([&] {
        quiet = scenes().isLoading() || tweens().busy() ? 0 : quiet + 1;
        return quiet > needed || (orUntil && orUntil());
    });
}

bool Player::canReach(const Target& target) const {
    return !scenes().isLoading() &&
           std::ranges::any_of(target.shownMatches(), [](const Object& o) { return pointOn(o).has_value(); });
}

Object& Player::find(const Target& target) {
    Handle<Object> found;
    if (!waitUntil([&] { return static_cast<bool>(found = target.meant()); })) failToFind(target);
    return found;
}

Vec2 Player::aimAt(const Target& target) {
    if (target.point()) return *target.point();
    Handle<Object> object;
    std::optional<Vec2> point;
    const auto look = [&] {
        // May run frames of its own, so the object is looked up after it, not before.
        bringIntoSight(target);
        object = target.meant();
        point = object && !scenes().isLoading() ? pointOn(*object) : std::nullopt;
        return point.has_value();
    };
    if (waitUntil(look)) return *point;
    if (!object) failToFind(target);
    failToReach(*object);
}

Vec2 Player::centreOf(const Target& target) {
    return target.point() ? *target.point() : boxAround(find(target)).centre();
}

void Player::tap(const Target& target) {
    // Within one frame, so that what moves cannot slip away between the two.
    pointer_ = aimAt(target);
    input().post({.type = InputEvent::Type::PointerMove, .position = pointer_});
    input().post({.type = InputEvent::Type::PointerDown, .position = pointer_});
    pointerUp();
}

void Player::hold(const Target& target, double seconds) {
    pointerDown(target);
    wait(seconds);
    pointerUp();
}

void Player::drag(const Target& from, const Target& to, double seconds) {
    pointerDown(from);
    // Looks for the end only after the press, whose frame may have moved or revealed it.
    pointerTo(centreOf(to), seconds);
    runFrames(3);  // A drag comes to rest before the finger lifts; a swipe does not.
    pointerUp();
}

void Player::swipe(const Target& from, Vec2 by, double seconds) {
    pointerDown(from);
    pointerTo(pointer_ + by, seconds);
    pointerUp();
}

void Player::type(const std::string& text) {
    send({.type = InputEvent::Type::Text, .text = text});
}

void Player::press(Key key) {
    send({.type = InputEvent::Type::KeyDown, .key = key});
    send({.type = InputEvent::Type::KeyUp, .key = key});
}

void Player::pointerDown(const Target& target) {
    pointer_ = aimAt(target);
    input().post({.type = InputEvent::Type::PointerMove, .position = pointer_});
    send({.type = InputEvent::Type::PointerDown, .position = pointer_});
}

void Player::pointerTo(Vec2 point, double seconds) {
    const Vec2 start = pointer_;
    // At least one step, so 0 seconds is a jump within one frame; 0.4 seconds at 60 frames a
    // second makes 24.
    const int steps = std::max(1, framesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        pointer_ = mix(start, point, static_cast<float>(step) / static_cast<float>(steps));
        send({.type = InputEvent::Type::PointerMove, .position = pointer_});
    }
}

void Player::pointerUp() {
    send({.type = InputEvent::Type::PointerUp, .position = pointer_});
}

void Player::send(const InputEvent& event) {
    input().post(event);
    // Set only around the frame that handles the release, for `isLettingGo`. A tap does everything
    // in that one frame, so its press falls under it too.
    lettingGo_ = event.type == InputEvent::Type::PointerUp || event.type == InputEvent::Type::KeyUp;
    runFrame_();
    lettingGo_ = false;
}

}  // namespace sb
