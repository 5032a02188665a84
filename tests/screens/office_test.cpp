/*
 * Plays the office scene and the developer tools through their buttons. The office tests start in
 * the loaded scene and add the panels they need with spawn. The developer tests open prompts on
 * the interface layer, type into them and look at what changed in the game. Timed steps are
 * checked shortly before and after they fall due.
 */
#include "core/panels/panel_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "screens/developer/spreadsheet.h"
#include "support/game_test.h"

namespace sb {
namespace {

class Office : public GameTest {
protected:
    Office() {
        scenes().load("office");
        settle();
    }
};

TEST_F(Office, TheDoorLeadsToTheLastLevelAfterTwoSeconds) {
    // This stores the level to go to, while cur_level is the one being played. The two must differ
    // until the door's two seconds are over: 1.8 is too early, and 1.8 + 0.3 = 2.1 is late enough.
    GameManager::SetCurLevel(3);
    tap("start_btn");
    wait(1.8);
    EXPECT_FALSE(isShown("start_btn"));
    EXPECT_NE(GameManager::cur_level, 3);
    wait(0.3);
    EXPECT_EQ(GameManager::cur_level, 3);
}

TEST_F(Office, TheDoorStaysShutOnceTheGameIsFinished) {
    GameManager::SetIsPassOver();
    tap("start_btn");
    tap("ok");
    // Three seconds outlast the door's usual two, so a delayed entry would show up here.
    wait(3);
    EXPECT_TRUE(canReach("start_btn"));
}

TEST_F(Office, TheMapMarksProgressAndEntersAnyLevel) {
    GameManager::UnlockLevel(2);
    // Levels 3 and 4 are not unlocked, yet 4 must be marked as passed, because the highest
    // unlocked level decides. Level 6 is beyond it and can still be entered from the map.
    GameManager::UnlockLevel(5);
    tap("route");
    settle();
    EXPECT_EQ(shown("chart/Viewport/Content").position.x, -653);
    for (const char* mark : {"4/pass", "5/Now", "5/sele", "7/Now"}) EXPECT_TRUE(isShown(mark)) << mark;
    for (const char* mark : {"4/Now", "6/Now", "6/pass"}) EXPECT_FALSE(isShown(mark)) << mark;
    screenshot("map-scrolled");
    tap("Content/6");
    EXPECT_EQ(GameManager::cur_level, 6);
}

TEST_F(Office, TheCreditsStripStaysWhenItIsReopenedWhileClosing) {
    spawn(R"(
      Layer: {order: 40}
      showGX: {}
      children:
        - {name: about_btn, at: [0, 200], size: 80, Hotspot: {}}
        - {name: gx, at: [300, 0], active: false, children: [{name: closeBtn, size: 80, Hotspot: {}}]}
    )");
    runFrames();
    // No settling between these taps: the second opening has to interrupt the closing, whose end
    // must not hide the strip afterwards.
    for (const char* button : {"about_btn", "closeBtn", "about_btn"}) tap(button);
    settle();
    EXPECT_EQ(shown("gx").position.x, 28);
    tap("closeBtn");
    settle();
    EXPECT_FALSE(isShown("gx"));
}

TEST_F(Office, TheIntroductionHasAnArrowOnlyWhereThereIsAPage) {
    spawn(R"(
      use: ui/panel
      with: {close: [300, 180]}
      Layer: {order: 40}
      JSPanel: {}
      children:
        - {name: $item, repeat: {each: [biaoti, neirong]}, use: ui/label}
        - {name: $item, repeat: {each: [last, next], step: [100, 0]}, use: ui/icon_button}
    )");
    settle();
    const std::string firstPage = shown("neirong").get<Text>()->text;
    EXPECT_FALSE(isShown("last"));
    // Four taps reach the last page, where the arrow onwards disappears. Four taps back must
    // restore the first text exactly.
    tap("next", 4);
    EXPECT_FALSE(isShown("next"));
    EXPECT_NE(shown("neirong").get<Text>()->text, firstPage);
    tap("last", 4);
    EXPECT_EQ(shown("neirong").get<Text>()->text, firstPage);
}

class DeveloperTools : public GameTest {
protected:
    void enter(const std::string& prompt, const std::string& text) {
        // The prompt has to come to rest before its field is tapped, and the closing one before
        // the next is opened.
        PanelManager::openOnLayer(prompt, layer::ui);
        settle();
        tap("InputField");
        type(text);
        tap("ok");
        settle();
    }
};

TEST_F(DeveloperTools, OnlyAPlainNameThatExistsChangesAnything) {
    addView(3);
    enterLevel();
    // A name with a comma must be refused whole. Had it been split or stored as it is, the
    // inventory would hold more than the rope.
    enter("Prefabs/DBug_getitem", "a,b");
    enter("Prefabs/DBug_getitem", "rope");
    EXPECT_EQ(inventory(), List<std::string>{"rope"});
    enter("Prefabs/DBug_load", "99");
    // A path that climbs out of the folder must not open a view, even though scene3 exists. The
    // plain number 3 opens it afterwards, which shows that the refusal was not due to a missing
    // view.
    enter("ui/developer/open_panel", "../scene3");
    EXPECT_EQ(frontPanel(), "scene1");
    enter("Prefabs/DBug_load", "3");
    EXPECT_EQ(frontPanel(), "scene3");
}

TEST_F(DeveloperTools, BothSetsOfButtonsOpenBothPromptsAndTheToolbarFolds) {
    enterLevel();
    for (const char* tools : {"ui/developer/toolbar", "ui/developer/buttons"})
        PanelManager::openOnLayer(tools, layer::ui);
    settle();
    // The first entry is spelled as a std::pair because the type of the list is deduced from it;
    // bare braces alone would not compile.
    for (const auto& [button, title] : {std::pair("toolbar/view", "Number of the view"),
                                        {"toolbar/item", "Item to give"},
                                        {"buttons/1", "Number of the view"},
                                        {"buttons/2", "Item to give"}}) {
        tap(button);
        settle();
        EXPECT_EQ(shown("root/title").get<Text>()->text, title) << button;
        tap("ok");
        settle();
    }
    tap("toolbar/fold");
    EXPECT_TRUE(isShown("toolbar/folded"));
    EXPECT_FALSE(isShown("toolbar/fold") || isShown("toolbar/view") || isShown("toolbar/item"));
}

TEST_F(DeveloperTools, TheSpreadsheetIsReadOnlyInAnEditorAndOnlyItsNumberedRows) {
    struct Editor final : SpreadsheetReader {
        std::string dataFolder() const override { return "data"; }
        List<Row> rows(const std::string&, const std::string&) override {
            // The heading and the empty row are dropped, which leaves three. A repeated id counts
            // as a row, but looking up 4 finds the first, rope. The row for 5 counts although it
            // has no content.
            return {{"id", "content"}, {"4", "rope"}, {}, {"4", "knife"}, {"5"}};
        }
    } editor;
    TestTable& table = spawn("TestTable: {}").get<TestTable>();
    table.Load();
    EXPECT_FALSE(table.TableReload);
    TestTable::editor = &editor;
    table.Load();
    // The pointer is static and the reader lives on this stack, so it must be reset before the
    // test returns.
    TestTable::editor = nullptr;
    EXPECT_EQ(table.GetTotalCount(), 3);
    EXPECT_EQ(table.GetTestInfo(4)->content, "rope");
}

TEST_F(DeveloperTools, TheProbesMeasureAndGather) {
    Object& probes =
        spawn("{FPSShow: {}, test: {}, children: [{name: pos}, {name: pfb, size: 30, active: false}]}");
    runFrames(2);
    // The tenth copy stands nine steps of 30 from the start, 9 * 30 = 270. Two seconds later it
    // has moved to the origin.
    EXPECT_EQ(probes.find("pos")->child(9).position.x, 270);
    wait(2);
    EXPECT_THAT(probes.find("pos")->child(9).position, IsNear(Vec2()));
    EXPECT_EQ(shown("fps").get<Text>()->text, "FPS:30.00");
}

}  // namespace
}  // namespace sb
