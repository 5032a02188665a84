/*
 * Plays put operations the way a player does: a test builds one operation in a scene, gives items,
 * uses them on its hotspot, then reads the bar, the uses left, the saved state and the completion
 * count. Two parameter tables run the same steps over animation timings and over operation types.
 * Many tests restart or re-enter the level in mid-animation, because a put is saved at the tap and
 * has to be finished from that save. The completion count outlives a restart, so a second
 * completion shows up as a number that is too high.
 */
#include "core/hud/hud.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

class Put : public OperationTest {
protected:
    // The extra fields are spliced in behind useItems, so they must be written as comma-separated
    // fields of the operation itself. Each item gets a picture under itemRoot, because an item
    // without one is refused.
    Object& openPut(const std::string& type, const std::string& items, const std::string& fields = "") {
        return openOperation(
            type, "useItems: [" + items + "], " + fields,
            "{name: itemRoot, children: [" + pictures(items) + "]}, {name: click, size: 100, Hotspot: {}}");
    }
    // The path fits the scene from openPut: the operation is found as op and its hotspot as click.
    void put(const std::string& item) { use(item, "op/click"); }
};

struct Timing {
    const char* name;
    const char* fields;
    // Seconds on the game clock from the tap until the item's picture turns active.
    double pictureAt;
    // Also counted from the tap, not from the picture: in the row Both the picture shows at 0.5
    // and completion follows 0.3 later, at 0.8.
    double completionAt;
};

class PutTiming : public Put, public testing::WithParamInterface<Timing> {};

TEST_P(PutTiming, ConsumesAtTheTapThenShowsThenCompletes) {
    const Object& op = openPut("putItem_op", "key", GetParam().fields);
    give("key");
    // Taken before the put, so that the comparison at the end finds anything the put has left
    // behind under the HUD.
    const int hudChildren = uiManager::instance->object().childCount();
    put("key");
    // Checked with no wait after the tap: the item is gone and the put is saved before any
    // animation has run, so a restart can neither return the item nor lose the put.
    EXPECT_EQ(bar(), "");
    EXPECT_TRUE(SQLManager::GetPutItemState("key", 1, 1));

    const double tapped = gameClock().now();
    player.waitUntil([&] { return op.find("itemRoot/key")->active(); });
    EXPECT_NEAR(gameClock().now() - tapped, GetParam().pictureAt, 0.07);
    player.waitUntil([&] { return completions > 0; });
    EXPECT_NEAR(gameClock().now() - tapped, GetParam().completionAt, 0.1);

    // Lets a pop-in run out, since the picture has to end at its full scale.
    wait(1);
    EXPECT_EQ(op.find("itemRoot/key")->scale, (Vec2{1, 1}));
    EXPECT_EQ(uiManager::instance->object().childCount(), hudChildren);
    // The picture now comes back from the save alone, and loading a finished operation must not
    // complete it again.
    restartGame();
    EXPECT_TRUE(isShown("itemRoot/key"));
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(, PutTiming,
                         testing::Values(Timing{"Plain", "", 0, 0}, Timing{"PopIn", "animPut: true", 0, 0.5},
                                         Timing{"FlyIn", "putFlyAnim: true", 0.5, 0.5},
                                         Timing{"Both", "putFlyAnim: true, animPut: true", 0.5, 0.8}),
                         rowName);

// A wrong item and a right one that comes too early are both kept, but only the wrong one opens
// the object in noNothingToPutOBJ.
TEST_F(Put, RefusesAWrongItemAndOneThatComesTooEarly) {
    const Object& op =
        openPut("putItem_op", "key", "noNothingToPutOBJ: ../x, isCheck: true, checkStringList: [5]");
    giveAll("key,rope");
    // The item is right but flag 5 is not set yet, so it is refused without an answer and stays
    // selected.
    put("key");
    EXPECT_FALSE(isShown("x"));
    EXPECT_EQ(level().selectedItem(), "key");
    put("rope");
    EXPECT_TRUE(isShown("x"));

    setFlag(5);
    // With the flag set, only the picture is lacking. The put has to notice that before it takes
    // the item, or the key would be spent with nothing to show for it.
    op.find("itemRoot/key")->name = "misspelt";
    put("key");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("no picture"));
    EXPECT_EQ(bar(), "key,rope");
    EXPECT_EQ(completions, 0);
}

TEST_F(Put, TheRightItemTooEarlyGetsTheStepsAnswer) {
    // The suffix is spliced in right after the wrong field, so the first pass has only that answer
    // and the second has one for early items too.
    for (const char* early : {"", ", early: ../soon"}) {
        SCOPED_TRACE(early);
        SQLManager::DeleAll();
        addView(
            1,
            fmt::format(
                R"([{{name: op, use: ui/put, with: {{item: key, box: [500, 250, 100, 100], wrong: ../no{}}},
                                     putItem_op: {{isCheck: true, checkStringList: [5]}}}},
                                   {{name: no, size: 10, active: false}}, {{name: soon, size: 10, active: false}}])",
                early));
        enterLevel();
        giveAll("key");
        put("key");
        // An empty suffix starts with the terminating zero, which tells the passes apart. Without
        // an early answer the right item gets the wrong-item one; with it, only soon appears.
        EXPECT_EQ(isShown("no"), *early == 0);
        EXPECT_EQ(isShown("soon"), *early != 0);
        EXPECT_EQ(level().selectedItem(), "key");
        EXPECT_EQ(bar(), "key");
    }
}

TEST_F(Put, ATapRightAfterAPutIsNoWrongItemWhileTheIconFlies) {
    openPut("putItem_op", "a, b", "putFlyAnim: true, noNothingToPutOBJ: ../x");
    giveAll("a,b");
    put("a");
    // The first put has used up its item, so this tap comes with nothing selected. It is ignored
    // while the icon flies; the same tap a second later opens x.
    tap("op/click");
    EXPECT_FALSE(isShown("x"));
    wait(1);
    tap("op/click");
    EXPECT_TRUE(isShown("x"));
    put("b");
    wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar(), "");
}

TEST_F(Put, TakesEachItemOnceAndCarriesOnAfterARestart) {
    // The help pages go by the item's place in useItems, so "a" marks page 3 and "b" page 4. The
    // saved key is the item's name with putItem_itemKey behind it, here a_box.
    openPut("putItem_op", "a, b",
            "helpPage: [3, 4], putItem_itemKey: _box, saveOpenInfoKey: op, DefaultValue: true");
    give("a", 3);
    give("b");
    put("a");
    // An item that is already in place is refused: of three uses only one is spent, which leaves
    // 2.
    put("a");
    EXPECT_EQ(uses("a"), 2);
    EXPECT_TRUE(SQLManager::GetPutItemState("a_box", 1, 1));
    EXPECT_TRUE(pageDone(3));
    EXPECT_FALSE(pageDone(4));

    // Only "a" is saved at this point. That "b" alone then completes the operation shows that the
    // saved put is counted.
    restartGame();
    EXPECT_EQ(completions, 0);
    put("b");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(pageDone(4));
}

TEST_F(Put, CompletesOnceWhateverFrameTheGameEndsAt) {
    openPut("putItem_op", "a, b",
            "putFlyAnim: true, animPut: true, helpPage: [3, 4], overGetItemNameList: prize");
    // Restarts after 0 to 29 frames, so that the cut falls at different points of the two
    // overlapping puts.
    for (int frames = 0; frames < 30; ++frames) {
        SCOPED_TRACE(frames);
        SQLManager::DeleAll();
        reenterLevel();
        // The count is kept by the test and not by the save, so wiping the save does not reset it.
        completions = 0;
        giveAll("a,b");
        put("a");
        put("b");
        runFrames(frames);
        restartGame();
        // Read straight after the restart: whatever was unfinished has to complete while loading,
        // and the prize must be there once, whether it was given before the cut or after it.
        EXPECT_EQ(bar(), "prize");
        // One more load catches an operation that completes again although it is already done.
        reenterLevel();
        EXPECT_EQ(completions, 1);
    }
}

// The icon is still in flight when the player leaves, and the put completes while the next scene loads.
TEST_F(Put, APageThatFinishesAfterLeavingCountsForItsOwnLevel) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "next level");
        SQLManager::DeleAll();
        enterLevel();
        openPut("putItem_op", "key", "putFlyAnim: true, OverChangeHelpPage: 5");
        give("key");
        put("key");
        // Just short of the 0.5 seconds a flight takes, so the icon lands after the level has been
        // left.
        wait(0.48);
        home ? GameManager::returnToHome() : GameManager::passLevel(2);
        wait(2);
        // The page belongs to level 1, where the put was made. Taking the current level at the
        // time of completion would mark level 2 instead.
        EXPECT_EQ(prefs().getInt(GameManager::pageKey(1, 5)), 1);
        EXPECT_EQ(prefs().getInt(GameManager::pageKey(2, 5)), 0);
        if (!home) EXPECT_FALSE(pageDone(5));
    }
}

TEST_F(Put, OneCutOffInAViewFindsTheBarFilledWhenItCompletes) {
    addView(1, R"([{name: op, use: ui/put, with: {item: key, box: [500, 250, 100, 100]},
                    putItem_op: {overDesotryItemNameList: note, overGetItemNameList: prize}}])");
    enterLevel();
    giveAll("key,note");
    put("key");
    // The put completes while the level loads, where it takes the note and gives the prize. The
    // bar has to hold its saved items by then, or the note would survive.
    restartGame();
    EXPECT_EQ(bar(), "prize");
}

TEST_F(Put, WhatOneLeavesStaysShownOnceItHasHiddenItself) {
    openCloseUp(R"(
      - name: lock
        use: ui/put
        with: {key: lock, item: key, box: [500, 250, 100, 100], hide: true, opens: ../next,
               leaves: unlocked, leavesKey: lock_open, leavesSound: unlock}
      - {name: next, active: false}
    )");
    EXPECT_FALSE(isShown("unlocked"));
    give("key");
    // Drops what was heard so far, so that the sound found below comes from the put.
    forgetSounds();
    use("key", "lock/click");
    wait(1.5);
    EXPECT_TRUE(isShown("unlocked"));
    EXPECT_TRUE(isShown("next"));
    EXPECT_FALSE(isShown("lock"));
    EXPECT_TRUE(heard("music/unlock"));

    // The lock hides itself, so what it leaves behind cannot depend on it being visible; the state
    // saved under lock_open has to bring it back.
    restartGame();
    EXPECT_TRUE(isShown("unlocked"));
    EXPECT_FALSE(isShown("lock"));
    EXPECT_TRUE(SQLManager::GetOPState("lock_open", 1, 1, false));
}

TEST_F(Put, CompletesBehindAClosedCloseUp) {
    openPut("putItem_op", "key", "putFlyAnim: true, animPut: true");
    give("key");
    put("key");
    // Closes the close-up while the key is in flight. The operation still has to run to its end in
    // a panel the player no longer sees.
    tap("return");
    wait(1);
    EXPECT_EQ(frontPanel(), "scene1");
    EXPECT_EQ(completions, 1);
}

/// The items are put one after the other, and the first of them once more; each has two uses.
struct Variant {
    const char* name;
    const char* type;
    const char* items;
    const char* fields;
    // Counted over all the puts, the repeated first item included.
    int completions;
    int usesLeft;        ///< Of all the items.
    // In the order they first appear. Objects that appear at the same put are listed as x, y, z.
    const char* opened;  ///< Of "x", "y" and "z".
};

class PutVariant : public Put, public testing::WithParamInterface<Variant> {
protected:
    // The fields come before those of the variant, so they must end with a comma. The callback
    // decides whether a put plays out or is cut off, and both ways have to reach the same totals.
    void play(const std::string& fields, const std::function<void()>& afterEachPut) {
        const Variant& variant = GetParam();
        openPut(variant.type, variant.items, fields + variant.fields);
        List<std::string> items = split(variant.items, ',');
        for (const std::string& item : items) give(item, 2);
        std::string opened;
        // One round more than there are items, so the index wraps to the first: "a,b" is put as a,
        // b, a.
        for (int i = 0; i <= items.size(); ++i) {
            put(items[i % items.size()]);
            afterEachPut();
            for (const char* name : {"x", "y", "z"}) {
                // Names are only added, so an object that is hidden again later still counts as
                // opened.
                if (isShown(name) && !contains(opened, name)) opened += name;
            }
        }
        int usesLeft = 0;
        for (const std::string& item : items) usesLeft += uses(item);
        EXPECT_EQ(completions, variant.completions);
        EXPECT_EQ(usesLeft, variant.usesLeft);
        EXPECT_EQ(opened, variant.opened);
    }
};

TEST_P(PutVariant, PlayedThrough) {
    play("putFlyAnim: true, animPut: true, ", [this] { wait(1); });
}

// The restart follows each tap at once, so the puts are finished from the save instead of by their
// animations.
TEST_P(PutVariant, EndsTheSameWhenEveryPutIsCutOff) {
    play("putFlyAnim: true, animPut: true, ", [this] {
        // The door opens its object at the tap and saves nothing of it.
        if (!contains(GetParam().type, "men")) restartGame();
    });
}

// The uses left show what was consumed. EachItem starts with 3 x 2 = 6, spends one on each item
// and refuses the repeat, leaving 3. Vessels accepts the repeat as well, so 4 completions leave 2.
// Door completes three times and spends nothing, so all 4 remain.
INSTANTIATE_TEST_SUITE_P(
    , PutVariant,
    testing::Values(Variant{"Painting", "putItem_op_youhua", "a,b", "", 1, 2, ""},
                    Variant{"Reversed", "PutItemopMore", "a", "", 0, 1, ""},
                    Variant{"OneOfMany", "putItem_op_event_s1_zz1", "a,b", "", 1, 3, ""},
                    Variant{"WeighedAsh", "putItem_op_put_tu_g2_1_7", "g2_xiangluhui14g", "", 1, 1, ""},
                    Variant{"EachItem", "putItem_op_每个道具都会触发", "a,b,c", "overOpenList: [../z, ../x]",
                            3, 3, "zx"},
                    Variant{"Vessels", "putItem_op_Event_s1_zz1_2", "g2_s10_HalfCan,other,g2_s10_300Shampoo",
                            "item2: ../y, item3: ../z", 4, 2, "zy"},
                    Variant{"Powders", "putItem_op_fan_fm", "s1_fmhei1,other,s1_fmh1",
                            "showOBJs: [../x, ../y]", 4, 2, "yx"},
                    Variant{"Balls", "putItem_op_fan_qiu", "a", "", 2, 0, ""},
                    Variant{"Door", "putItem_op_scene6_men", "g1_s13_dcz,g1_s13_ys", "objList: [../x, ../y]",
                            3, 4, "yx"}),
    rowName);

// The item is kept in every row, so the bar cannot tell the types apart; only the selection does.
// Each type gets a level of its own, and the count grows by one per type.
TEST_F(Put, OnlySomeVariantsDeselectAKeptItem) {
    int number = 0;
    for (const auto& [type, selected] : {std::pair{"putItem_op", ""},
                                         {"putItem_op_s2_8_chuiDZ", ""},
                                         {"putItem_op_每个道具都会触发", ""},
                                         {"putItem_op_youhua", "key"},
                                         {"putItem_op_fan_qiu", "key"}}) {
        enterLevel(++number);
        openPut(type, "key", "不销毁道具: true");
        give("key");
        put("key");
        EXPECT_EQ(completions, number);
        EXPECT_EQ(bar(), "key");
        EXPECT_EQ(level().selectedItem(), selected) << type;
    }
}

// Completes while other items are still missing: "a" is enough, and "b" is then refused and stays
// in the bar. With a single item nothing is left missing, which agrees with the 0 completions in
// the Reversed row.
TEST_F(Put, TheReversedTestCompletesAtTheFirstOfSeveral) {
    openPut("PutItemopMore", "a, b, c");
    giveAll("a,b");
    put("a");
    put("b");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar(), "b");
}

TEST_F(Put, OverlappingPutsKeepTheirOwnObjects) {
    openPut("putItem_op_每个道具都会触发", "a, b",
            "putFlyAnim: true, overOpenList: [../x, ../y], overCloseList: [../lid]");
    giveAll("a,b");
    put("a");
    put("b");
    // Makes sure that neither icon has landed yet. Otherwise the puts would not overlap and the
    // checks below would prove nothing.
    ASSERT_EQ(completions, 0);
    wait(1);
    EXPECT_TRUE(isShown("x") && isShown("y"));
    EXPECT_FALSE(isShown("lid"));
}

// The vessel given back is the one that was put in, so its single use is spent and returned: 1 - 1
// + 1 = 1.
TEST_F(Put, AVesselWithoutAFlyInIsConsumedAndThenAnswered) {
    openPut("putItem_op_Event_s1_zz1_2", "g2_s10_300Can", "item1: ../x, overGetItemNameList: g2_s10_300Can");
    give("g2_s10_300Can");
    put("g2_s10_300Can");
    EXPECT_TRUE(isShown("x"));
    EXPECT_EQ(uses("g2_s10_300Can"), 1);
}

TEST_F(Put, TheWoodBallSproutsTheSeedForGood) {
    openOperation("putItem_op_s2_8_chuiDZ", "useItems: [g7_木元素球-已激活]", R"(
        {name: click, size: 100, Hotspot: {}},
        {name: itemRoot, children: [{name: g7_木元素球-已激活, active: false},
                                    {name: g7_植物种子, children: [{name: 1}, {name: 2, active: false}]}]})");
    give("g7_木元素球-已激活");
    put("g7_木元素球-已激活");
    // No wait comes before this, so the swap from child 1 to child 2 has to be restored from the
    // save.
    reenterLevel();
    EXPECT_TRUE(isShown("g7_植物种子/2"));
    EXPECT_FALSE(isShown("g7_植物种子/1"));
}

// The unweighed ash is not in useItems, yet it has an answer of its own: x opens, the operation
// hides and the item is kept.
TEST_F(Put, UnweighedAshGetsItsOwnAnswer) {
    openPut("putItem_op_put_tu_g2_1_7", "g2_xiangluhui14g", "放没有称过到时候激活物体: ../x");
    give("g2_xiangluhui");
    put("g2_xiangluhui");
    EXPECT_TRUE(isShown("x"));
    EXPECT_FALSE(isShown("op"));
    EXPECT_EQ(bar(), "g2_xiangluhui");
}

TEST_F(Put, TheMilkBottleIsSpentOnArrivalAndCoolsDown) {
    // The list names another item, and the bottle is accepted all the same: this type does not
    // take its item from useItems.
    openPut("s11_putItem_op_kongnaip", "unused");
    give("g1_s11_knnp", 3);
    put("g1_s11_knnp");
    EXPECT_EQ(uses("g1_s11_knnp"), 3);
    // The put at the end of the first round falls into the cool-down and is ignored, so the second
    // round still reads 1. The next one is accepted and reads 2 a second later, with 3 - 2 = 1 use
    // left.
    for (const int expected : {1, 1, 2}) {
        wait(1);
        EXPECT_EQ(completions, expected);
        EXPECT_EQ(uses("g1_s11_knnp"), 3 - expected);
        put("g1_s11_knnp");
    }
}

}  // namespace
}  // namespace sb
