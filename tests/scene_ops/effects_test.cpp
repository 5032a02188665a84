/*
 * Places visual effects and small scene helpers straight into a running level and watches them
 * over simulated time. Most tests follow one pattern: place an object from YAML, let time pass to
 * just before and just after a due moment, then look at the completion count or at what is shown.
 * Operations report through `CallOverMethodString: 99`, which the fixture counts in `completions`.
 * Others compare draw lists, saved switches or the pages of a book.
 */
#include <gmock/gmock.h>

#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/book.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/stacking.h"
#include "scene_ops/effects/sliding_door.h"
#include "scene_ops/operation.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

/// Puts things into the running level's view, with no close-up to wait for.
class EffectTest : public OperationTest {
protected:
    EffectTest() { enterLevel(); }
    Object& place(const std::string& yaml) { return spawn(yaml, level().FindGlobalOBJ("scene1")); }
};

TEST_F(EffectTest, TimedStepsCompleteOnTime) {
    struct Case {
        // Leaves its mapping open, because the shared `CallOverMethodString` and the closing brace
        // are added when the object is placed.
        const char* step;
        float seconds;
        // Differs from 1 where a prerequisite that is not met holds the step back (0) and where
        // the step reports twice (2).
        int completions = 1;
    };
    for (const Case& timed :
         {Case{"playani: {time: 1", 1},
          {"playani: {time: 1, isCheck: true, checkStringList: 5", 1, 0},
          {"playani_awake: {time: 1, isCheck: true, checkStringList: 5", 1},
          {"colorChange: {changeImage: ., spr: sprite, time: 1", 1, 2},
          {"doudongOBJ: {go: sprite, time: 1, pos: 9, rot: 9", 1},
          {"moveSceneContent: {Content: sprite, targetPos: 9", 2},
          {"playImageAni: {images: [ui/kit/close, ui/kit/back, ui/kit/home], showTime: 1.5", 1.5f},
          {"textShowEffect: {infoIDList: [10, 11], inTime: 0.3, stalTime: 0.4, outTime: 0.3", 2}}) {
        SCOPED_TRACE(timed.step);
        // The count belongs to the fixture and would otherwise carry over from the row before.
        completions = 0;
        place(
            fmt::format("{{Image: {{}}, {}, CallOverMethodString: 99}}, children: "
                        "[{{name: sprite, SpriteRenderer: {{}}}}, {{name: Text, Text: {{}}}}]}}",
                        timed.step));
        // Looks 0.1 seconds before the due time and 0.3 after it, so both an early and a late
        // completion fail. The two texts of the last row are due after 2 seconds: twice 0.3 in,
        // 0.4 standing and 0.3 out.
        wait(timed.seconds - 0.1);
        EXPECT_EQ(completions, 0);
        wait(0.4);
        EXPECT_EQ(completions, timed.completions);
    }
}

TEST_F(EffectTest, ShownAgainATypedTextStartsOverButAnAnimationGoesOn) {
    Object& typed =
        place("{Text: {}, readText: {TextID_ByOther: 22000, speed: 1, CallOverMethodString: 99}}");
    Object& animation = place("playani: {time: 1, CallOverMethodString: 99}");
    wait(0.6);
    animation.hide();
    wait(2);
    animation.show();
    wait(0.5);
    // The animation ran 0.6 seconds before it was hidden and 0.5 after, together more than its
    // time of 1. Had it started over, it would still be running.
    EXPECT_EQ(completions, 1);
    typed.hide();
    typed.show();
    // Hiding and showing the text adds a completion at once, with no frame in between, and the
    // second that follows adds no other.
    EXPECT_EQ(completions, 2);
    wait(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(EffectTest, PassingEffectsClearThemselvesAway) {
    // The first pair sets the type for the rest. Written as 2 instead of 2.0 it would make the
    // times integers, and 2.3 would lose its fraction.
    for (const auto& [effect, seconds] : {std::pair{"heiping: {}", 2.0},
                                          {"lingping: {}", 2},
                                          {"deadheiping: {}", 4},
                                          {"heitolight: {}", 2.3},
                                          {"flymaozi: {destoryTime: 1}", 1}}) {
        SCOPED_TRACE(effect);
        // A handle can be asked whether its object still exists, which a plain reference could not
        // tell once the effect has removed itself.
        const Handle<Object> object =
            place(fmt::format("{{Image: {{}}, {}, children: [{{name: cover, Image: {{}}}}]}}", effect));
        wait(seconds - 0.1);
        EXPECT_TRUE(object);
        wait(0.3);
        EXPECT_FALSE(object);
    }
    tapAt({40, 50});
    EXPECT_EQ(shown("Canvas_ui/clickEffect").position, (Vec2{40, 50}));
    wait(0.6);
    EXPECT_FALSE(world().find("Canvas_ui/clickEffect"));
}

TEST_F(EffectTest, TheDoorOpensStandsAndCloses) {
    const Object& door = place("MenClick: {end: [100, 0], time: 0.5}");
    runFrames();
    MenClick::instance->openMen();
    // Opening takes 0.5 seconds, so at 1.05 the door has arrived and still stands open; at 1.65 it
    // must be back.
    wait(1.05);
    EXPECT_EQ(door.position.x, 100);
    wait(0.6);
    EXPECT_EQ(door.position.x, 0);
}

TEST_F(EffectTest, TheGameTapsForThePlayer) {
    place(R"(children: [
        {name: lid, use: ui/tap, with: {box: [0, 0, 9, 9], flag: 99, hide: false}},
        {name: press, callCliclOp: {go: ../lid}},
        {name: later, AutoClick: {clickButton: ../lid/click, clickDelay: 500, fireOnEnable: true}}])");
    // The first completion comes from `callCliclOp`, the second from the click delayed by 500
    // milliseconds, which falls between the two looks. `hide: false` keeps the lid there for it.
    wait(0.4);
    EXPECT_EQ(completions, 1);
    wait(0.2);
    EXPECT_EQ(completions, 2);
}

TEST_F(EffectTest, APressedLookEndsWithThePress) {
    Object& key = place(
        "{size: 80, SpriteRenderer: {sprite: ui/kit/close, hit: true}, BoxButton: {btnType: 颜色改变}}");
    player.pointerDown(key);
    EXPECT_NE(key.get<SpriteRenderer>()->color, Color::white);
    player.pointerUp();
    EXPECT_EQ(key.get<SpriteRenderer>()->color, Color::white);
}

TEST_F(EffectTest, ACounterOpensItsThirdObjectFromTheThirdTimeOn) {
    Object& counter = openOperation("s12_7_chudian", "objs: [../x, ../y, ../z]");
    for (const char* opened : {"x", "y", "z", "z"}) {
        EXPECT_TRUE(isShown(opened));
        // Hidden by hand, so that the next round sees what the counter opens and not what is left
        // over. This matters most for "z", which is expected twice in a row.
        counter.find(fmt::format("../{}", opened))->hide();
        counter.hide();
        counter.show();
    }
}

TEST_F(EffectTest, SwitchesFollowWhatIsSaved) {
    // The unsaved round has to come first, because flag 5 is set in the second and not taken back.
    for (const bool saved : {false, true}) {
        for (const char* key : {"valueKey3", "startTalkOne", "lookBoos4"}) prefs().setInt(key, saved);
        if (saved) setFlag(5);
        const Object& group = place(R"({OpenHeidOBJ: {theKey: 3, openItem: a}, checkHasbook4: {gos: b},
            IsOneBtnShow: {fristShow: before, talkedShow: c}, AutoSetKeys: {LevelInGame: 3}, children: [
              {name: $item, repeat: {each: [a, b, c, before]}, active: false},
              {name: d, OverScene: {isCheck: true, checkStringList: 5}}]})");
        runFrames(2);
        for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(group.find(name)->active(), saved) << name;
        EXPECT_NE(group.find("before")->active(), saved);
        EXPECT_EQ(group.find("d")->get<baseGuizi>()->saveOpenInfoKey, "g3_" + group.name + "_2");
    }
}

TEST_F(EffectTest, APassLeavesTheScreenStillUnlessItsWavesMove) {
    wait(1.1);
    for (const int speed : {0, 1}) {
        place(fmt::format("CqShaderCs: {{mat: {{wave: 8, ghost: 9, speed: {}}}}}", speed));
        DrawList frames[2];
        for (DrawList& frame : frames) {
            wait(2.1);
            drawScene(frame);
        }
        // The two lists are drawn 2.1 seconds apart, so they may differ only when the pass moves
        // with time.
        EXPECT_EQ(frames[0] == frames[1], speed == 0);
    }
}

TEST_F(EffectTest, ACoverTurnsAtOnceAndABookThatIsHiddenPutsItsPageDown) {
    Object& object = place(R"({size: [600, 400], Book: {}, PageFlipper: {}, PdBookPage: {},
                               children: [{name: $i, repeat: {count: 8}}]})");
    const Book& book = object.get<Book>();
    for (int turn = 0; turn < 2; ++turn) {
        object.call("BookClickR");
        object.call("flipRight");
        // Four calls are made over the two rounds, but the count stays at 1 while a page is still
        // turning, and after settling it is 2, not 4.
        EXPECT_EQ(book.currentPaper(), 1);
    }
    settle();
    EXPECT_EQ(book.currentPaper(), 2);

    player.pointerDown(Vec2{250, 0});
    player.pointerTo({-100, 0}, 0.2);
    // The page has been dragged from the right half past the middle and is still held here. The
    // release comes after the book is hidden, so the book itself has to put the page down.
    object.hide();
    player.pointerUp();
    object.show();
    EXPECT_TRUE(isShown(object.find("6")));
    EXPECT_FALSE(isShown(object.find("8")));
}

TEST_F(EffectTest, TheBookOverlayOpensAndCloses) {
    Object& shelf = place("{size: 80, Hotspot: {}, clickMFS: {click: .}}");
    runFrames();
    tap(shelf);
    tap("魔法书/close");
    EXPECT_FALSE(isShown("log/book"));
}

}  // namespace
}  // namespace sb
