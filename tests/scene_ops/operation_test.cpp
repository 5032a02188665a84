/*
 * Checks what operations share: prerequisites, the steps taken on completion, saved open states,
 * pending marks and timers. Most tests place one operation in a close-up, tap its child "click"
 * and look at the objects, the item bar and the save. A restart in the middle of a test separates
 * what was saved from what was merely on screen, while the completion count lives in the fixture
 * and carries on across it.
 */
#include "scene_ops/operation_test.h"

#include "engine/ui/graphic.h"
#include "scene_ops/operation.h"

namespace sb {

/// Opens up what `baseGuizi` offers to its subclasses.
class ProbeOperation final : public baseGuizi {
public:
    using baseGuizi::addTimer, baseGuizi::delTimer;
    using baseGuizi::completeAfter, baseGuizi::isPending;

    // The user data of each timer that fired, in firing order.
    List<int> fired;

private:
    void onTimer(int, int userData) override { fired.push_back(userData); }
};
SB_COMPONENT(ProbeOperation);

namespace {

class Operation : public OperationTest {
protected:
    // The operation waits for a tap on its child "click", so a test can prepare items and flags
    // between opening and completing it.
    Object& openTap(const std::string& fields) {
        return openOperation("open_guizi", fields, "{name: click, size: 100, Hotspot: {}}");
    }
    // Falls back to false, so a key without a record counts as closed. Tests that must tell a
    // saved "closed" from no record call GetOPState with true instead.
    static bool isSavedOpen(const std::string& key, int level, int scene) {
        return SQLManager::GetOPState(key, level, scene, false);
    }
};

TEST_F(Operation, CompletionTakesAwayOnlyWhatThePlayerHolds) {
    // Named twice, as an item of several uses is, but held for one use only.
    openTap("overDesotryItemNameList: [old, never, old]");
    give("old");
    tap("click");
    settle();
    EXPECT_EQ(bar(), "");
    // Neither the item that was never held nor the second "old", already gone by then, may be
    // reported as missing.
    EXPECT_FALSE(wasLogged("never") || wasLogged("没有该道具--old"));
}

TEST_F(Operation, CompletionRunsEveryStepEvenAfterHidingItself) {
    addView(1, R"(
        use: ui/view
        scenePanel_common: {btns: [btn_1, btn_2]}
        children: [{name: btn_1}, {name: btn_2, active: false}, {name: openGuiziRoot/1}, {name: openGuiziRoot/2}])");
    // Sets up what completion has to undo: a shown openGuiziRoot/2, a set flag 6 in scene 2 and an
    // open "near".
    SQLManager::ChangeGuiZiState(2, 1, 1, true);
    SQLManager::SaveOverGuiZi(1, 2, 6, 1);
    SQLManager::ChangeOPState("near", 1, 1, true);
    // The number lists differ in meaning. "9,2,6" clears flag 6 of scene 2 in the current level,
    // ignoring the 9, whereas "4,3,2" sets flag 2 of scene 3 in level 4. In "2,1,5" the first
    // number is the hot-spot, and the other two choose the record read back below as (5, 1).
    openTap(R"(saveOpenInfoKey: op, DefaultValue: true, 完成后是否隐藏自己: true,
               CallOverChange_flase_value_index: "9,2,6", overChangeValue_inOtherScene: "4,3,2",
               完成后要关闭的物体列表: [../lid, ../y], 完成后要打开的物体列表: [../x, null, ../y],
               overDesotryItemNameList: old, overGetItemNameList: new,
               Overed_Dont_Open_guizi_stringList: ["1", "2,1,5"], Overed_Open_guizi_stringList: "2",
               OverOpenOtherGUiziChildList: "far,2,3", OverCloseOtherGUiziChildList: near,
               guiziPath: openGuiziRoot/1, Over_close_guiziPath: openGuiziRoot/2,
               OPOverAudio: true, OverChangeHelpPage: 7, over_Aoto_close: true)");
    give("old");
    tap("click");
    // The null between x and y is skipped, and y, which is in both lists, ends up shown because
    // opening comes after closing.
    EXPECT_TRUE(isShown("x") && isShown("y"));
    EXPECT_FALSE(isShown("lid") || isShown("op"));
    EXPECT_TRUE(heard("music/guizi"));
    EXPECT_EQ(frontPanel(), "s1_guizi1");
    wait(0.7);

    // The first pass checks the running game and the second the restored one. The restart also
    // follows the second pass, so the checks after the loop read a save that was loaded twice.
    for (int pass = 0; pass < 2; ++pass, restartGame()) {
        EXPECT_EQ(frontPanel(), "scene1");
        EXPECT_EQ(bar(), "new");
        EXPECT_TRUE(isShown("btn_2") && isShown("openGuiziRoot/1"));
        EXPECT_FALSE(isShown("btn_1") || isShown("openGuiziRoot/2"));
    }
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 1, 99), 1);
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 2, 6), 0);
    EXPECT_EQ(SQLManager::GetOverGuiZi(4, 3, 2), 1);
    EXPECT_EQ(SQLManager::GetAllDontCanOpenName(5, 1), "2");
    EXPECT_TRUE(isSavedOpen("far", 3, 2));
    EXPECT_FALSE(isSavedOpen("near", 1, 1) || SQLManager::GetOPState("op", 1, 1, true));
    EXPECT_TRUE(pageDone(7));
}

// The three entries mean flag 5 of scene 1, then flags 6 and 7 of scene 2, all in level 3 where
// the player is; the leading 9 does not count. LevelInGame affects only where the result goes, so
// flag 99 is set in level 4.
TEST_F(Operation, PrerequisitesAreFlagsOfTheCurrentLevel) {
    enterLevel(3);
    openTap(R"(LevelInGame: 4, isCheck: true, checkStringList: ["5", "2,6", "9,2,7"], noNothingToPutOBJ: ../x,
               heidByClickBtn: true)");
    // Each pass leaves one more flag set, so the last tap inside the loop is refused for flag 7
    // alone. A value of 2 satisfies the check just as 1 would.
    for (const auto& [scene, index] : {std::pair{1, 5}, {2, 6}, {2, 7}}) {
        SQLManager::SaveOverGuiZi(3, scene, index, 0);
        tap("click");
        EXPECT_EQ(completions, 0);
        SQLManager::SaveOverGuiZi(3, scene, index, 2);
    }
    EXPECT_TRUE(isShown("x"));
    tap("click");
    EXPECT_EQ(SQLManager::GetOverGuiZi(4, 1, 99), 1);
    EXPECT_FALSE(isShown("click"));
}

// Runs twice to show that a tap on the note itself and one on its return button both close it,
// take the pin along and save both as closed. The operation stays visible, so it can open them
// again.
TEST_F(Operation, APopUpGrowsIsSavedAndClosesWhatHangsOnIt) {
    openCloseUp(R"(
        - {name: op, use: ui/tap, with: {box: [500, 250, 100, 100], hide: false, opens: [../note, ../pin]}}
        - {name: pin, getEndEvent: {saveOpenInfoKey: pin}}
        - name: note
          size: 300
          color: "#000000"
          getEndEvent: {saveOpenInfoKey: note, isCanClose: true, closeBtnClose: true, playAudio: true,
                        openVoice: paper, 关闭后页会关闭的物体列表: ../pin}
          children: [{name: return, use: ui/icon_button, at: [200, 0]}])");
    for (const char* closer : {"note", "note/return"}) {
        tap("op/click");
        // The note is still growing at this point, so its button cannot be seen yet.
        EXPECT_FALSE(isShown("note/return"));
        EXPECT_TRUE(heard("music/paper"));
        settle();
        EXPECT_FLOAT_EQ(shown("note").get<Graphic>()->color.a, 0.6f);
        EXPECT_TRUE(isSavedOpen("note", 1, 1) && isSavedOpen("pin", 1, 1));
        tap(closer);
        settle();
        EXPECT_FALSE(isShown("note") || isShown("pin"));
        EXPECT_FALSE(isSavedOpen("note", 1, 1) || isSavedOpen("pin", 1, 1));
    }
}

TEST_F(Operation, ThePendingMarkIsItsOwnAndLastsUntilItCompletes) {
    openCloseUp("[{name: one, ProbeOperation: {}}, {name: two, ProbeOperation: {}}]");
    // Looks the component up on every call, because a restart builds the objects anew and a kept
    // pointer would refer to the old ones.
    const auto probe = [this](const char* name) { return shown(name).get<ProbeOperation>(); };
    const auto begin = [&] { probe("one")->completeAfter(1, {probe("one").orNull(), &baseGuizi::onOpen}); };
    begin();
    restartGame();
    wait(1);
    // The restart dropped the running delay but not the mark, so waiting it out completes nothing
    // until begin() is called again.
    EXPECT_TRUE(probe("one")->isPending());
    EXPECT_FALSE(probe("two")->isPending());
    begin();
    wait(1.1);
    EXPECT_FALSE(probe("one")->isPending());
}

TEST_F(Operation, AGameWonJustBeforeTheGameClosesIsCompletedWhenItOpensAgain) {
    const std::string board = R"([
        {name: won, size: 10, active: false, baseGuizi: {saveOpenInfoKey: won}},
        {name: board, size: 300,
         open_guizi: {saveOpenInfoKey: board, DefaultValue: true, 完成后是否隐藏自己: true, heidByClickBtn: true,
                      CallOverMethodString: 99, 完成后要打开的物体列表: ../won},
         MiniGameController: {Nodes: [a], ReturnButton: back, RecordClickOrder: true, MaxClickOrderCount: 1},
         MiniGameClickOrderCompletionCheck: {CorrectOrder: [a]},
         MiniGameCompleteClickButton: {clickButton: click, clickDelay: 1500},
         children: [{name: a, size: 100, color: '#ffffff', Button: {}}, {name: back, size: 10, at: [200, 200], color: '#ffffff', Button: {}},
                    {name: click, active: false}]}])";
    // The wait is shorter than the click delay, so a completion seen after it comes from reopening
    // the board and not from a delay started afresh.
    const auto reopen = [this] {
        restartGame();
        level().showPanel("s1_guizi1", false, false);
        wait(0.4);
    };
    openCloseUp(board);
    tap("a");
    wait(0.5);
    EXPECT_EQ(completions, 0);
    reopen();
    EXPECT_TRUE(isShown("won"));
    EXPECT_FALSE(isShown("board"));
    EXPECT_EQ(completions, 1);
    // A second reopening must not count the same win again.
    reopen();
    EXPECT_EQ(completions, 1);
}

// The repeating timer first fires after 1 second and then every 0.5, so 1.7 seconds on show give
// two sevens, at 1.0 and 1.5. Had the 2 hidden seconds counted, there would be more. Without
// delTimer the next one would come at 2.0.
TEST_F(Operation, ItsTimersRunOnlyWhileItIsShown) {
    ProbeOperation& probe = openOperation("ProbeOperation", "").get<ProbeOperation>();
    const int repeating = probe.addTimer(1, 0.5f, 7);
    probe.addTimer(0, 0, 8);
    probe.object().hide();
    wait(2);
    probe.object().show();
    wait(1.7);
    probe.delTimer(repeating);
    wait(1);
    EXPECT_EQ(probe.fired, (List<int>{8, 7, 7}));
}

// "lost" looks for the lamp in scene 2, where none was set up, so it logs a message. Of the two
// steps, only one completes.
TEST_F(Operation, AnotherOperationCanBeSwitchedFromAfar) {
    addView(1, "[{name: lamp, getEndEvent: {saveOpenInfoKey: lamp}}]");
    openOperation("changeOtherOP", "opKey: lamp",
                  "{name: lost, changeOtherOP: {opKey: lamp, scene: 2, CallOverMethodString: 99}}");
    EXPECT_FALSE(isShown("lamp") || SQLManager::GetOPState("lamp", 1, 1, true));
    EXPECT_TRUE(wasLogged("没有该操作"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace sb
