/*
 * Checks how close-ups and views rebuild themselves from the save and how the player moves between
 * them. The close-up tests write or cause saved states, close and reopen the panel, and compare
 * what is shown. The view tests share the lobby description, whose hot-spots lead to a close-up,
 * another view and the next level. Saved states are written before the panel that reads them is
 * opened.
 */
#include "core/events/click_binding.h"
#include "core/panels/panel_manager.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

using CloseUps = OperationTest;
using Views = OperationTest;

// "closed" is on by default and would complete as soon as it acted, so a count of zero proves that
// it was hidden first. Each row gets its own level to keep the saves apart, and the scene column
// tells under which scene number that controller looks up its keys.
TEST_F(CloseUps, RestoreTheirOperationsBeforeAnyOfThemActs) {
    struct Case {
        const char* controller;
        const char* parent;
        int scene;
    };
    int number = 0;
    for (const auto& [controller, parent, scene] :
         {Case{"guiziContl", "", 1}, {"guiziContl_Event", "", 0}, {"Event_guiziContl", "root/", 0}}) {
        SCOPED_TRACE(controller);
        enterLevel(++number);
        SQLManager::ChangeOPState("opened", number, scene, true);
        SQLManager::ChangeOPState("closed", number, scene, false);
        openCloseUp(fmt::format(R"(
            {0}: {{OnEnableReInit: true}}
            children:
              - {{name: root}}
              - {{name: return, use: ui/icon_button}}
              - {{name: {1}opened, active: false, getEndEvent: {{saveOpenInfoKey: opened}}}}
              - {{name: {1}closed, AD: {{saveOpenInfoKey: closed, DefaultValue: true, CallOverMethodString: 99}}}}
              - {{name: {1}fresh, getEndEvent: {{saveOpenInfoKey: fresh}}}}
              - {{name: {1}keyless, getEndEvent: {{}}}})",
                                controller, parent));
        // "fresh" has a key but neither a record nor a default, so it is hidden. "keyless" has
        // nothing to look up and stays as described.
        EXPECT_TRUE(isShown("opened") && isShown("keyless"));
        EXPECT_FALSE(isShown("closed") || isShown("fresh"));
        EXPECT_EQ(completions, 0);
        // True only for the row with a parent path, Event_guiziContl.
        EXPECT_EQ(PanelManager::isUiShow, *parent != '\0');

        tap("return");
        settle();
        EXPECT_EQ(frontPanel(), "scene1");
        EXPECT_FALSE(PanelManager::isUiShow);
        // Changed while the panel is closed, so it shows up only if the controller reads the save
        // again on reopening.
        SQLManager::ChangeOPState("fresh", number, scene, true);
        level().showPanel("s1_guizi1", false, false);
        settle();
        EXPECT_TRUE(isShown("fresh") && canReach("return"));
    }
}

// The tap on return falls into the 0.15 before the panel closes by itself. If both went back, the
// player would land on scene1 instead of "below".
TEST_F(CloseUps, ClosingByItselfAndByHandGoesBackOnce) {
    openCloseUp("[]", "below");
    openOperation("open_guizi", "over_Aoto_close: true, over_Aoto_time: 0.15",
                  "{name: click, size: 99, Hotspot: {}}");
    tap("click");
    tap("s1_guizi1/return");
    EXPECT_FALSE(isShown("s1_guizi1/return"));
    settle();
    EXPECT_EQ(frontPanel(), "below");
}

TEST_F(CloseUps, ADoorRemembersBeingShutAndSoDoesTheView) {
    addView(1, "[{name: openGuiziRoot/4}]");
    openOperation("canOpen_closeGuiziRoot",
                  "saveOpenInfoKey: op, DefaultValue: true, saveRootInfo: door, ContrlGuiziName: 4", R"(
        {name: $item, repeat: {each: [open_btn, close_btn]}, size: 100, Hotspot: {}}, {name: root})");
    tap("close_btn");
    restartGame();
    EXPECT_FALSE(isShown("op/root") || isShown("close_btn"));
    tap("open_btn");
    EXPECT_TRUE(isShown("op/root"));
    // Shutting and opening the door each complete the operation once.
    EXPECT_EQ(completions, 2);
    tap("return");
    settle();
    EXPECT_TRUE(isShown("openGuiziRoot/4"));
}

// The null entries stand for btn_1 to btn_3, which are found by name. btn_2 is listed as having no
// event and btn_3 is the way to the next level.
constexpr const char* lobby = R"(
    use: ui/view
    scenePanel_common: {btns: [null, null, null], noEventList: "2", TheDoor: btn_3,
                        changeSceneBtns: left, changeSceneName: scene2}
    children:
      - {name: btn_$i, repeat: {count: 3, step: [120, 0]}, size: 100, Hotspot: {}}
      - {name: left, use: ui/view_arrow, with: {side: left}}
      - {name: openGuiziRoot/1, children: [{name: rag}, {name: twine}]}
      - {name: getItemRoot/magnet})";

TEST_F(Views, HotspotsOpenCloseUpsAndOtherViews) {
    addView(1, lobby);
    addView(2);
    addCloseUp("s1_guizi1", "use: ui/closeup\nwith: {page: 5}");
    enterLevel();
    tap("btn_2");
    EXPECT_EQ(frontPanel(), "scene1");
    tap("btn_1");
    // The close-up is still appearing, so its return button is not visible yet, but its page is
    // already marked as done.
    EXPECT_FALSE(isShown("return"));
    EXPECT_TRUE(isShown("scene1") && pageDone(5));
    tap("return");
    tap("left");
    EXPECT_FALSE(isShown("scene1"));
    restartGame();
    EXPECT_EQ(frontPanel(), "scene2");
    EXPECT_EQ(GameManager::cur_scene, 2);
    wait(0.5);
    EXPECT_FALSE(isShown("scene2/mask"));
}

// The list of closed hot-spots wins over the list of open ones, so btn_1 is hidden. The empty
// entry is skipped, and the unknown 9 is reported without stopping the 1 after it.
TEST_F(Views, ShowWhatTheSaveSaysAndSkipWhatItGetsWrong) {
    addView(1, lobby);
    SQLManager::ChangeGuiZiState(1, 1, 1, true);
    for (const char* item : {"rag", "magnet"}) SQLManager::ChangeGetItemState(item, 1, true);
    SQLManager::SetAllCanOpenName(1, 1, "1");
    SQLManager::SetAllDontCanOpenName(1, 1, ",9,1");
    enterLevel();
    EXPECT_THAT(takeErrors(), testing::HasSubstr("no hot-spot 9"));
    EXPECT_TRUE(isShown("twine") && isShown("btn_2"));
    EXPECT_FALSE(isShown("rag") || isShown("magnet") || isShown("btn_1"));
}

TEST_F(Views, ASecondTapOnTheExitPassesNoFurtherLevel) {
    addView(1, lobby);
    enterLevel();
    // Both in one frame, before the loading screen can cover the door.
    for (int i = 0; i < 2; ++i) shown("btn_3").get<NewEventInterface>()->onPointer({.kind = Pointer::Click});
    EXPECT_EQ(GameManager::cur_level, 2);
    // A second advance would have given level 3 the same state as level 2.
    EXPECT_NE(GameManager::GetLevelState(3), GameManager::GetLevelState(2));
}

}  // namespace
}  // namespace sb
