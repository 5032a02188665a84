/*
 * Checks which objects hear which pointer events, and in what order, when raw input is posted. box
 * makes a square that catches taps, and listen makes it write "name:event " into a shared log.
 * heard returns that log and empties it, so each expectation covers only what came since the last
 * one. Events posted without a frame between them test what happens within a single frame.
 */
#include <utility>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_trigger.h"
#include "ui_test.h"

namespace sb {
namespace {

class InputTest : public UiTest {
protected:
    using enum Pointer;

    void listen(Object& object, const List<Pointer>& kinds) {
        // Indexed by the value of Pointer, so the words must stay in the order of its enumerators.
        static const List<std::string> names{"click",    "down",  "up",    "enter", "exit", "select",
                                             "deselect", "while", "begin", "drag",  "end",  "wheel"};
        for (const Pointer kind : kinds) {
            const std::string word = object.name + ":" + names[static_cast<int>(kind)] + " ";
            object.getOrAdd<PointerTrigger>().on(kind).add({&object, [this, word] { heard_ += word; }});
        }
    }
    Object& box(const std::string& name, Vec2 at, const List<Pointer>& kinds, Handle<Object> parent = {}) {
        Object& made = spawn(fmt::format("{{name: {}, size: 100, Hotspot: {{}}}}", name), parent);
        made.position = at;
        listen(made, kinds);
        return made;
    }
    std::string heard() { return std::exchange(heard_, {}); }

private:
    std::string heard_;
};

TEST_F(InputTest, ATapWithinOneFrameGivesEveryEventInOrder) {
    box("a", {}, {Click, Down, Up, Enter, Exit, Select});
    tap({});
    EXPECT_EQ(heard(), "a:enter a:select a:down a:up a:click a:exit ");
    // These flags describe one frame: both edges are seen although the pointer is already up
    // again, and the next frame clears them.
    EXPECT_TRUE(input().pointerWentDown() && input().pointerWentUp() && !input().pointerHeld());
    runFrames();
    EXPECT_FALSE(input().pointerWentDown() || input().pointerWentUp());
}

TEST_F(InputTest, AClickNeedsBothEndsOnOneReceiverButUpFollowsThePress) {
    box("a", {}, {Click, Up});
    box("b", {200, 0}, {Click, Up});
    // The pointer goes down on a and up on b. The release still belongs to a, and neither gets a
    // click.
    drag({}, {200, 0});
    EXPECT_EQ(heard(), "a:up ");
    drag({-40, 0}, {40, 0});
    EXPECT_EQ(heard(), "a:up a:click ");
}

TEST_F(InputTest, EventsBubbleToTheNearestRunningHandlerAndStopThere) {
    Object& outer = box("outer", {}, {Click});
    Object& inner = box("inner", {}, {Down}, outer);
    box("plain", {}, {}, inner);
    // The tap hits "plain", which has no trigger, and climbs to inner. That trigger stops the
    // click too, though it listens only for the press.
    tap({});
    EXPECT_EQ(heard(), "inner:down ");
    inner.get<PointerTrigger>()->setEnabled(false);
    tap({});
    EXPECT_EQ(heard(), "outer:click ");
    // Sending straight to an object doesn't climb: outer hears one click from these two calls, not
    // two.
    EXPECT_FALSE(input().send(inner, Click));
    EXPECT_TRUE(input().send(outer, Click));
    EXPECT_EQ(heard(), "outer:click ");
}

TEST_F(InputTest, ADragThatAnotherObjectTakesCancelsTheClick) {
    box("item", {}, {Click, Up}, box("list", {}, {DragBegin, Drag, DragEnd}));
    // A move of 4 is too short to start a drag, so the click survives.
    drag({}, {4, 0});
    EXPECT_EQ(heard(), "item:up item:click ");
    // The first move, to 15, already starts the drag, so the list hears two drags for two moves.
    // The item gets its release before the drag begins.
    drag({}, {30, 0});
    EXPECT_EQ(heard(), "item:up list:begin list:drag list:drag list:end ");
}

TEST_F(InputTest, ASensorFeelsADragThatCoversItAndIsLeftOnlyAfterTheDrop) {
    listen(spawn("{name: shelf, at: [200, 0], size: 50, Sensor: {}}"), {Enter, Exit});
    Object& book = box("book", {}, {DragEnd});
    book.get<PointerTrigger>()->on(Drag).add(
        {&book, [&](const PointerEvent& event) { book.position += event.delta; }});
    act({PointerDown, {}});
    // No move was posted, so the release itself must carry the book over the shelf before it drops
    // it.
    input().post({PointerUp, {200, 0}});
    act({PointerLeave});
    EXPECT_EQ(heard(), "shelf:enter book:end shelf:exit ");
    EXPECT_THAT(book.position, IsNear(Vec2{200, 0}));
}

TEST_F(InputTest, AHiddenObjectHearsOnlyItsExit) {
    Object& a = box("a", {}, {Click, Up, Exit});
    act({PointerDown, {}});
    a.hide();
    runFrames();
    EXPECT_EQ(heard(), "a:exit ");
    // The press was forgotten when the object was hidden, so its release gives neither up nor
    // click.
    act({PointerUp, {}});
    EXPECT_EQ(heard(), "");
}

TEST_F(InputTest, AHandlerMayDestroyItsTreeAtAnyEvent) {
    for (const Pointer kind :
         {Enter, Select, Down, WhileSelected, DragBegin, Drag, Up, Click, DragEnd, Exit}) {
        Object& root = spawn("{}");
        const Handle<Object> a = box("a", {}, {Drag}, root);
        a->get<PointerTrigger>()->on(kind).add({&root, &Object::destroyNow});
        // The drag stays within the box, which takes it itself, so the click still comes. Together
        // with the leave, this reaches each kind in the list.
        drag({}, {30, 0});
        act({PointerLeave});
        EXPECT_FALSE(a) << static_cast<int>(kind);
    }
}

TEST_F(InputTest, TwoTapsInOneFrameCannotTakeAThingTwice) {
    box("floor", {}, {Click});
    Object& key = box("key", {}, {Click});
    key.get<PointerTrigger>()->on(Click).add({&key, &Object::destroy});
    // The first tap only marks the key for destruction. It must stop catching taps at once, so
    // that the second falls through to the floor.
    input().post({PointerDown});
    input().post({PointerUp});
    tap({});
    runFrames();
    EXPECT_EQ(heard(), "key:click floor:click ");
}

TEST_F(InputTest, NothingIsHeardOnceASceneLoads) {
    resources().addTemplate("scenes/next", "{}");
    box("a", {}, {Click, Down, Up});
    act({PointerDown, {}});
    // Held keeps the old scene in place, so its box is still there to be hit and silence must come
    // from the input.
    scenes().load("next", Scenes::Activation::Held);
    act({PointerUp, {}});
    tap({});
    EXPECT_EQ(heard(), "a:down ");
    EXPECT_FALSE(input().pointerWentDown() || input().pointerWentUp());
}

TEST_F(InputTest, ARepeatingKeyIsReleasedByOneKeyUp) {
    act({.type = KeyDown, .key = Key::Left});
    // The repeat must not count as a second press, or one release would leave the arrow held.
    act({.type = KeyDown, .key = Key::Left});
    EXPECT_EQ(input().arrows(), (Vec2{-1, 0}));
    EXPECT_FALSE(input().keyWentDown(Key::Left));
    act({.type = KeyUp, .key = Key::Left});
    EXPECT_EQ(input().arrows(), Vec2{});
}

}  // namespace
}  // namespace sb
