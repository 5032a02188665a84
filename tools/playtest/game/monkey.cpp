/*
 * Plays at random through player_ and finds the way back to a view or to the title screen. Points
 * to touch come from stacking_, which is refreshed before candidates are gathered and then asked
 * what a point really hits. The two searches for a way back calm the game down, look where it is
 * and try a way out, and fail after sixty attempts. Random choices are drawn from dice_, so an
 * added or removed draw shifts the ones after it.
 */
#include "playtest/game/monkey.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/tap_finder.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"

namespace sb {
namespace {

constexpr Rect canvas = Rect::around({}, canvasSize);

}  // namespace

void Monkey::act(const Object& focus, bool strays) {
    // One roll from 0 to 99 settles the move: below 12 a swipe, 12 to 14 a hold, and from 15 a
    // tap, which up to 39 follows a tap on a filled slot if there is one. Strays start at 85, so
    // they are always taps.
    const int roll = dice_.range(0, 100);
    Vec2 point = pointOnSomethingIn(focus);
    if (strays && roll >= 85) point = roll % 2 ? pointIn(canvas) : pointOnSomethingIn(world().stage());

    if (roll < 12) {
        const Vec2 end = roll % 2 ? pointOnSomethingIn(focus) : pointIn(canvas);
        player_.swipe(point, end - point, dice_.between(0.05f, 0.3f));
    } else if (roll < 15) {
        player_.hold(point, dice_.between(0.1f, 1));
    } else {
        if (const List<Handle<Object>> slots = filledSlots(); roll < 40 && !slots.empty()) {
            if (const auto slot = pointOn(slots[dice_.range(0, slots.size())])) player_.tapAt(*slot);
        }
        player_.tapAt(point);
    }
    // Mostly too soon for anything to finish, now and then long enough for all of it.
    player_.runFrames(dice_.range(0, dice_.range(0, 8) == 0 ? 30 : 4));
}

void Monkey::findView() {
    const int level = currentLevel();
    for (int attempt = 0; attempt < 60; ++attempt) {
        calmDown(player_);
        // A move can also lead into another level, which ends the search, so returning does not
        // promise an open view of the old level.
        if (currentLevel() != level || isAtOpenView()) return;
        if (scenes().currentName() == "loading") continue;
        if (scenes().currentName() != "gameScene") return;
        tryToGetOut();
    }
    fail("there is no way back to a view from \"{}\"", frontPanelName());
}

void Monkey::findHub() {
    for (int attempt = 0; attempt < 60; ++attempt) {
        calmDown(player_);
        if (scenes().currentName() == "loading") continue;
        if (player_.canReach("start_btn") || device().quitRequested()) return;
        // The office is only a stop on the way: the loop goes on until start_btn is in reach or
        // the device is asked to quit.
        if (player_.canReach("Button_office")) {
            player_.tap("Button_office");
        } else {
            tryToGetOut();
        }
    }
    fail("there is no way back to the title screen or the office");
}

const Object& Monkey::somethingInReach() {
    const auto& entries = stacking_.refresh().entries();
    for (int tries = 0; tries < 200 && !entries.empty(); ++tries) {
        const Stacking::Entry& entry = entries[dice_.range(0, entries.size())];
        const Object& object = entry.graphic->object();
        if (!entry.catchesTaps()) continue;
        // An object counts only if it is itself what the point hits, so one that is covered there
        // is passed over.
        const Handle<Object> hit = stacking_.hitTest(pointIn(entry.surroundings.place.bounds(object.rect())));
        if (hit && &*hit == &object) return object;
    }
    return world().stage();
}

void Monkey::tryToGetOut() {
    if (const Handle<Object> back = wayBack()) {
        player_.tap(back);
    } else if (const List<Handle<Object>> controls = TapFinder().tappable(); !controls.empty()) {
        player_.tap(controls[dice_.range(0, controls.size())]);
    }
}

Vec2 Monkey::pointIn(const Rect& box) {
    return {dice_.between(box.min.x, box.max.x), dice_.between(box.min.y, box.max.y)};
}

Vec2 Monkey::pointOnSomethingIn(const Object& top) {
    List<Rect> boxes;
    for (const Stacking::Entry& entry : stacking_.refresh().entries()) {
        const Object& object = entry.graphic->object();
        if (!entry.catchesTaps() || !object.isInside(top)) continue;
        // Cutting the box to the clip keeps points out of the part that is not shown.
        const Rect box = entry.surroundings.place.bounds(object.rect()).intersection(entry.surroundings.clip);
        if (!box.empty()) boxes.push_back(box);
    }
    for (int tries = 0; tries < 20 && !boxes.empty(); ++tries) {
        const Vec2 point = pointIn(boxes[dice_.range(0, boxes.size())]);
        if (const Handle<Object> hit = stacking_.hitTest(point); hit && hit->isInside(top)) return point;
    }
    // With no box, or after twenty misses, any point in the middle of the canvas must do, even if
    // it hits nothing in top.
    return pointIn(Rect::around({}, canvasSize / 2));
}

}  // namespace sb
