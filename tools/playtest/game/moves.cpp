/*
 * Turns what a player of the game would do into taps, drags and waits on a `Player`, and calls
 * `fail` with a readable message when the screen does not answer in time. The item functions stack
 * up: looking selects first, selecting reveals first, and revealing waits for the slot before it
 * opens and scrolls the bar. `enterLevel` must start at the title screen, and it ends with the
 * level settled and its gear showing, which is where `leaveLevel` begins.
 */
#include "playtest/game/moves.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "playtest/game/inspect.h"
#include "playtest/game/situation.h"

namespace sb {
namespace {

Handle<Object> objectField(const Component& component, std::string_view name) {
    return fieldOf<Handle<Object>>(component, name);
}

// The wait only proves that the component is there; the reference comes from a second lookup right
// after it.
Component& waitForComponent(Player& player, std::string_view className) {
    if (!player.waitUntil([&] { return static_cast<bool>(shownComponent(className)); })) {
        fail("no {} came on the screen", className);
    }
    return shownComponent(className);
}

// The bar counts as open while `itemRoot` is active, so a second call taps nothing.
void openBar(Player& player) {
    if (hud().find("itemRoot")->active()) return;
    player.tap(hud().find("beibao"));
    player.settle();
}

void scrollTo(Player& player, const std::string& item) {
    const Rect window = boxAround(hud().find("itemRoot/root/Viewport"));
    // Each drag runs from one stroke on one side of the centre to one stroke on the other, so it
    // covers two thirds of the window: with a height of 300 it goes from 100 before the centre to
    // 100 past it.
    const Vec2 stroke{0, window.size().y / 3};
    for (int strokes = 0; strokes < 40; ++strokes) {
        // Measured anew after each drag, since the slot moves with the bar. Its centre must lie
        // inside the window, as a slot that merely peeks in could be missed by a tap.
        const Vec2 slot = boxAround(slotOf(item)).centre();
        if (slot.y > window.min.y && slot.y < window.max.y) return;
        // The content follows the pointer, so a slot at a smaller y than the centre needs a drag
        // towards greater y, and the other way round.
        const Vec2 half = slot.y < window.centre().y ? stroke : -stroke;
        player.drag(window.centre() - half, window.centre() + half);
        player.wait(0.5);
    }
    fail("the bar does not scroll to \"{}\"", item);
}

}  // namespace

void revealSlot(Player& player, const std::string& item) {
    if (!player.waitUntil([&] { return static_cast<bool>(slotOf(item)); })) {
        fail("\"{}\" is not in the bar, which holds:{}", item, pathsOf(filledSlots()));
    }
    openBar(player);
    scrollTo(player, item);
}

void selectItem(Player& player, const std::string& item) {
    revealSlot(player, item);
    player.tap(slotOf(item));
}

void lookAtItem(Player& player, const std::string& item) {
    selectItem(player, item);
    player.tap(hud().find("look"));
}

// Holds on to the panel that is open at the start, and is done once that handle goes empty. With
// no dialogue open it returns at once. A dialogue that follows in another panel is left to
// `calmDown`.
void talkThrough(Player& player) {
    const Handle<Object> panel = openDialogue();
    // This condition acts as well as tests: each time it is asked it taps at most one button,
    // whichever of the two can be reached first.
    const auto read = [&] {
        if (!panel) return true;
        for (const char* name : {"next", "quickOverTalkClick"}) {
            if (const Handle<Object> button = panel->find(name); player.canReach(button)) {
                player.tap(button);
                // The tap may have closed the panel, so it must not be searched for the second
                // name.
                break;
            }
        }
        return !panel;
    };
    if (!player.waitUntil(read, 60)) fail("the dialogue does not end");
}

void choose(Player& player, int answer) {
    const Handle<Object> button =
        waitForComponent(player, "readSeleInfoPanel").find(fmt::format("info/{}", answer));
    if (!button) fail("a choice has no answer {}", answer);
    player.tap(button);
}

// Reading one dialogue can bring up the next, so the screen is settled again after each. The way
// out is a round that finds none open, so at most 19 dialogues in a row pass before the limit of
// 20 rounds fails.
void calmDown(Player& player) {
    for (int dialogues = 0; dialogues < 20; ++dialogues) {
        player.settle([] { return static_cast<bool>(openDialogue()); });
        if (!openDialogue()) return;
        talkThrough(player);
    }
    fail("one dialogue follows another without end");
}

// Keeps the last match in the order of the stage's subtree, which is taken as the one in front.
// Buttons inside an open dialogue do not count, nor do those without a point that can be hit.
Handle<Object> wayBack() {
    const List<std::string> names{"return", "returnBtn", "close", "ok", "BackButton", "keep"};
    const Handle<Object> dialogue = openDialogue();
    Handle<Object> last;
    for (Object& object : world().stage().subtree()) {
        if (!names.contains(object.name)) continue;
        if (isOnShow(object) && !(dialogue && object.isInside(*dialogue)) && pointOn(object)) last = object;
    }
    return last;
}

void goBack(Player& player) {
    // A short wait first, for a button that is still on its way in. If none comes, something may
    // be covering it, and the panel in front is searched for a component whose `isCanClose` is
    // set.
    if (player.waitUntil([] { return static_cast<bool>(wayBack()); }, 1)) return player.tap(wayBack());
    if (const Handle<Object> panel = frontPanel()) {
        for (Component& component : panel->getAllBelow<Component>()) {
            const bool* closable = findField<bool>(component, "isCanClose");
            if (closable && *closable && player.canReach(component.object()))
                return player.tap(component.object());
        }
    }
    // Nothing closable was found either, so the button gets the full default wait before this
    // fails.
    if (!player.waitUntil([] { return static_cast<bool>(wayBack()); }))
        fail("no return button can be reached");
    player.tap(wayBack());
}

void enterLevel(Player& player, int level) {
    const Component& title = waitForComponent(player, "homePanel");
    player.settle();
    if (player.isShown("messageBox")) player.tap("messageBox/root/ok");  // The third start asks for a rating.
    player.tap(objectField(title, "start_btn"));

    const Component& browser = waitForComponent(player, "LevelPanel1");
    player.settle();
    const Handle<Object> picture = objectField(browser, "levelImg")->find(std::to_string(level));
    if (!picture) fail("there is no level {}", level);
    // The browser is turned in one direction, by at most 17 taps, until the picture of the wanted
    // level is the active one.
    for (int turns = 0; !picture->active(); ++turns) {
        if (turns > 16) fail("the level browser never comes to level {}", level);
        player.tap(objectField(browser, "next"));
    }
    player.tap(browser.find("root/1"));
    // The object tapped above is the same for every level, so this checks that the level which
    // began is the one asked for.
    if (!player.waitUntil([&] { return isInLevel(level); })) fail("level {} does not start", level);
    // The settings bar stands out for a moment and then tucks itself away, leaving the gear in the place of
    // its home button. Until then the screen has not settled, though nothing moves on it yet.
    const auto gearShows = [] {
        const Handle<Object> gear = hud().find("Button_setting");
        return gear && gear->active();
    };
    if (!player.waitUntil(gearShows)) fail("the settings bar of level {} does not tuck itself away", level);
    player.settle();
}

void leaveLevel(Player& player) {
    player.tap(hud().find("Button_setting"));
    player.tap("goHomeBtn");
    // Either scene counts as having left. The new scene is not settled here, so a caller that goes
    // on to tap must see to that.
    const auto hasArrived = [] {
        return scenes().currentName() == "office" || scenes().currentName() == "home";
    };
    if (!player.waitUntil(hasArrived)) fail("the home button leads nowhere");
}

}  // namespace sb
