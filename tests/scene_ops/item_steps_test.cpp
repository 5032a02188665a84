/*
 * Checks operations that react to a selected item, and gates that show or complete things
 * according to the save. The item tests open one operation with a hot-spot named `click`, hand out
 * items, and follow the bar, the level number or the completion count. The gate tests hide and
 * show a panel again, since that is when its state is read anew. Restarts in both groups separate
 * what is saved from what lives in the open view.
 */
#include "core/events/click_binding.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

using ItemSteps = OperationTest;
using Gates = OperationTest;

const std::string hotspot = "{name: click, size: 100, Hotspot: {}}";

TEST_F(ItemSteps, TheDoorPassesOneLevelForItsItem) {
    openOperation("itemDoor", "btn: click, itemName: key", hotspot);
    giveAll("key,rope");
    tap("click");
    // The wrong item must leave the level at 1, just as the tap with nothing selected does.
    use("rope", "click");
    EXPECT_EQ(GameManager::cur_level, 1);
    select("key");
    // Both in one frame, before the loading screen can cover the door.
    for (int i = 0; i < 2; ++i) shown("click").get<NewEventInterface>()->onPointer({.kind = Pointer::Click});
    // The second click of the frame must not count, or the level would be 3.
    EXPECT_EQ(GameManager::cur_level, 2);
}

TEST_F(ItemSteps, APutPageTurnsAtTheNextTap) {
    openOperation(
        "g1_fanshu",
        R"(useItemName: page, put_Over_change_string: "1,1,5", isCheck: true, checkStringList: [5])",
        hotspot + ", {name: itemRoot, children: [" + pictures("page") + R"(]},
                  {name: book, g1_initpage4: {useItemName: page}, children: [{name: 1}, {name: 2}]})");
    // Two are handed out so that the number left at the end shows whether the completing tap took
    // another one.
    give("page", 2);
    tap("click");
    use("page", "click");
    wait(0.6);
    EXPECT_TRUE(isShown("itemRoot/page"));
    EXPECT_TRUE(isShown("book/1") && !isShown("book/2"));
    // Putting the page changes the entry "1,1,5", which is the prerequisite 5 that completion
    // waits for. So this tap places the page and a later one completes.
    EXPECT_EQ(completions, 0);

    // The book picks its page from the save when it starts, which is why it shows 2 from here on.
    restartGame();
    EXPECT_TRUE(isShown("itemRoot/page"));
    EXPECT_TRUE(isShown("book/2") && !isShown("book/1"));
    use("page", "click");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(uses("page"), 1);
}

TEST_F(ItemSteps, AToolCompletesAtEveryTapAndStaysSelected) {
    openOperation("shifoushiyongchuzi", "useItems: hammer, IsButtonClick: true", hotspot);
    giveAll("hammer,rope");
    use("rope", "click");
    use("hammer", "click");
    // Nothing is selected again before this tap, so the second completion shows that the hammer
    // stayed in hand.
    tap("click");
    EXPECT_EQ(completions, 2);
}

TEST_F(ItemSteps, TheLastShownPowderChoosesTheResult) {
    openOperation("s1_zz1_weachBoCanGet", "show: [../x, ../y, ../z], info: [1, 2, 3]", R"(
        {name: 1, children: [{name: s1_fmh1}]}, {name: 2, children: [{name: s1_fmhei1}]},
        {name: 3, active: false, children: [{name: s1_fmhuang1}]})");
    // Parts 1 and 2 are active and 3 is not. The last active one is 2, and its place in `info` is
    // the place of "y" in `show`.
    EXPECT_TRUE(isShown("y"));
    EXPECT_FALSE(isShown("x") || isShown("z"));
}

TEST_F(Gates, IndicatorsFollowTheSaveEachTimeTheyAreShown) {
    Object& panel = openCloseUp(R"(
        - {name: icon, showIcon: {checkinfo: "3,2,7"}, children: [{name: mark}]}
        - {name: fork, tiaojiansele: {条件: "3,2,7", successTR: done, noTR: todo}, children: [{name: done}, {name: todo}]}
        - {name: clues, initEventno: {}, children: [{name: boot}, {name: glove}]})");
    EXPECT_FALSE(isShown("mark") || isShown("done") || isShown("boot"));
    GameManager::setEventIsOk("boot");
    // Level 3, scene 2, index 7 is the entry that both icons name. The value 2 tells them apart,
    // since `mark` wants exactly 1 and `done` anything above 0. Ending on 0 checks that the fork
    // also goes back.
    for (const int value : {1, 2, 0}) {
        SQLManager::SaveOverGuiZi(3, 2, 7, value);
        panel.hide();
        panel.show();
        settle();
        EXPECT_EQ(isShown("mark"), value == 1);
        EXPECT_EQ(isShown("done"), value > 0);
        EXPECT_EQ(isShown("todo"), value == 0);
        EXPECT_TRUE(isShown("boot") && !isShown("glove"));
    }
}

TEST_F(Gates, EachCompletesAtItsOwnMoments) {
    struct Case {
        const char* type;
        const char* fields;
        // The numbers are running totals: {1, 2, 3} completes at each of the three moments, {1, 1,
        // 2} skips the second, and {1, 1, 1} stops after the first.
        List<int> counts;  ///< After opening, after being shown again, and after a restart.
    };
    int number = 0;
    for (const Case& row : List<Case>{{"checkBoolsOpen", "", {1, 2, 3}},
                                      {"checkBoolsOpen", "isCheck: true, checkStringList: [5]", {0, 0, 0}},
                                      {"openSuccessOP", "SuccessTr: ../x", {1, 2, 3}},
                                      {"AD", "", {1, 1, 2}},
                                      {"hasShowNewPlayerTeach", "", {1, 1, 1}},
                                      {"getEndEvent", "", {0, 0, 0}}}) {
        // A level of its own for each row keeps what one operation saved from deciding the next.
        enterLevel(++number);
        completions = 0;
        Object& op = openOperation(row.type, row.fields);
        List<int> counts{completions};
        // An operation whose prerequisite is not met goes inactive on opening.
        EXPECT_EQ(op.active(), !contains(row.fields, "isCheck"));
        EXPECT_EQ(isShown("x"), contains(row.fields, "SuccessTr"));
        op.hide();
        op.show();
        runFrames(2);
        counts.push_back(completions);
        restartGame();
        counts.push_back(completions);
        EXPECT_EQ(counts, row.counts) << row.type;
    }
}

TEST_F(Gates, ClosingGivesViewSevenItsHotspotBack) {
    // The hot-spot starts inactive, so closing the talk is what has to bring it back.
    addView(7, "[{name: btn_10, active: false}]");
    enterLevel();
    level().showPanel("scene7", true, true);
    openCloseUp("[{name: talk, s7_guizi5_returnTalk: {}}]");
    EXPECT_FALSE(isShown("btn_10"));
    tap("return");
    settle();
    EXPECT_TRUE(isShown("btn_10"));
}

}  // namespace
}  // namespace sb
