/*
 * Drives item viewers the way a player does: an item goes into the bar, is used on "look", and the
 * test reads the picture, caption and front panel that result. Some tests give the viewer their
 * own template or close-up first, and that must happen before the level is entered or the item
 * looked at. Viewers open and close over time, so settle() stands between an action and the checks
 * that need its end. Restarts and re-entries show which of a viewer's steps are saved.
 */
#include "core/text/text_tables.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "scene_ops/operation_test.h"
#include "screens/tips/tip_table.h"

namespace sb {
namespace {

// The two helpers work on whatever object path is shown at that moment, so look() must come before
// label() can find a viewer's texts.
class Viewers : public OperationTest {
protected:
    void look(const std::string& item) { use(item, "look"); }
    const Text& label(const std::string& path) { return shown(path).get<Text>(); }
};

TEST_F(Viewers, ThePlainOneShowsTheSelectedItemInEachLanguage) {
    addView(1, "use: ui/view\nwith: {art: ui/title/art}");
    enterLevel();
    giveAll("signal_card,iron_key,badge");
    // Each language is paired with a different item, so a caption or picture left over from the
    // pass before cannot satisfy the checks. No pass closes the viewer; the next item is looked at
    // while the last one is still open.
    for (const auto& [language, item] : {std::pair{Language::English, "signal_card"},
                                         {Language::Chinese, "iron_key"},
                                         {Language::Japanese, "badge"}}) {
        device().setLanguage(language);
        look(item);
        settle();
        EXPECT_EQ(shown("Event_zhi/image").size, resources().sprite(std::string("item1/") + item)->size());
        EXPECT_EQ(label("Event_zhi/name").text, readItemData::getInfo(item));
        EXPECT_EQ(label("miaoshu").text, readItemData::getMiaoshuInfo(item));
        // The equality above would also hold if both sides were empty, so the caption must have
        // words as well as fit its box.
        EXPECT_FALSE(label("miaoshu").text.empty() || label("miaoshu").overflows());
        screenshot(std::string("viewer-") + item);
    }
    tap("return");
    settle();
    EXPECT_EQ(frontPanel(), "scene1");
    look("iron_key");
    settle();
    // The viewer has been closed once by now. Full scale and a reachable return button show that
    // the second opening is not stuck in the state the closing left behind.
    EXPECT_EQ(shown("Event_zhi/image").scale, (Vec2{1, 1}));
    EXPECT_TRUE(canReach("return"));
}

TEST_F(Viewers, ReadingMarksTheLastPageListedUnlessThePictureIsMissing) {
    // Entries of allCloses go by level, so level 2 takes the second one and the empty first entry
    // only holds the place of level 1. There rag is listed twice, with pages 1 and 3, and ghost
    // once with page 2.
    addTemplate("Event_zhi", R"(
        use: ui/items/plain_viewer
        common_show_zhi: {allCloses: [{}, {itemNames: [rag, ghost, rag], pages: [1, 2, 3]}]})");
    enterLevel(2);
    // Only rag gets a picture. Looking at ghost must therefore log the missing resource, and its
    // page 2 must stay unmarked.
    resources().addSprite("item2/rag", {33, 44});
    giveAll("rag,ghost");
    look("rag");
    settle();
    EXPECT_EQ(shown("Event_zhi/image").size, (Vec2{33, 44}));
    look("ghost");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("没有找到资源ghost"));
    // For rag the last listing counts: page 3 is done, page 1 from its first listing is not.
    EXPECT_TRUE(pageDone(3));
    EXPECT_FALSE(pageDone(1) || pageDone(2));
}

TEST_F(Viewers, AnotherItemUsedOnTheOneInViewGetsTheLevelsRemark) {
    // On level 2 the second entry applies: badge has tip 1003, and rag has 1002 and then 1004. The
    // 1001 of the first entry would show that the wrong level was read.
    addTemplate("Event_zhi", R"(
        use: ui/items/plain_viewer
        common_show_zhi: {remarks: [{itemNames: [rag], tips: [1001]}, {itemNames: [rag, badge, rag], tips: [1002, 1003, 1004]}]})");
    enterLevel(2);
    giveAll("rag,badge,iron_key");
    look("badge");
    settle();
    // A bare tap on the picture, with no other item used on it, must bring no remark. The half
    // second gives a wrong one time to appear.
    tap("Event_zhi/image");
    wait(0.5);
    EXPECT_FALSE(isShown("info/Text"));
    look("rag");
    settle();
    use("iron_key", "Event_zhi/image");
    // Of a name listed twice, the last counts, as it does for the pages.
    EXPECT_EQ(shown("info/Text").get<Text>()->text, GameTIshi::getInfo(1004));
    // The remark does not use up the item, and the viewer stays in front.
    EXPECT_THAT(inventory(), testing::Contains("iron_key"));
    EXPECT_EQ(frontPanel(), "Event_zhi");
}

TEST_F(Viewers, OneThatIsClosingLeavesTheNextViewerOpen) {
    addCloseUp("Event_g1_box1", "use: ui/viewer");
    enterLevel();
    giveAll("rag,g1_box1");
    look("rag");
    // The order matters: the next item is selected while the first viewer is still open, and
    // "look" is tapped straight after "return" with no settle() between. The first viewer is thus
    // still closing when the second opens, and its end must not take the second one with it.
    select("g1_box1");
    tap("return");
    tap("look");
    settle();
    EXPECT_EQ(frontPanel(), "Event_g1_box1");
}

TEST_F(Viewers, AnItemsOwnViewerKeepsItsStepsInEveryView) {
    addView(2);
    // The steps form a chain: tapping the lid opens the lock, the desk key put there opens the
    // rag, and picking up the rag marks page 4. Lock and rag start hidden, so each can be reached
    // only through the step before it.
    addCloseUp("Event_g1_box1", R"(
        use: ui/viewer
        with: {art: ui/kit/paper-panel}
        children:
          - {name: lid, use: ui/tap, with: {key: lid, box: [500, 250, 100, 100], opens: ../lock, flag: 3}}
          - name: lock
            use: ui/put
            with: {key: lock, shown: false, item: desk_key, box: [500, 250, 100, 100], opens: ../rag, hide: true}
          - {name: rag, use: ui/pickup, with: {key: rag, shown: false, item: rag, art: ui/kit/bag, page: 4}})");
    enterLevel();
    giveAll("g1_box1,desk_key");
    look("g1_box1");
    tap("lid/click");
    EXPECT_EQ(label("itemName/miaoshu").text, readItemData::getMiaoshuInfo("g1_box1"));
    // The lid was given flag 3, and its tap is recorded under that number at once, before the
    // viewer is closed.
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 0, 3), 1);
    tap("return");
    settle();

    // The item is now looked at from the second view. The lock takes the key without another tap
    // on the lid, so the lid's step was kept across views and re-entry.
    level().showPanel("scene2", true, true);
    reenterLevel();
    look("g1_box1");
    use("desk_key", "lock/click");
    // The restart falls between opening the lock and taking the rag. The rag can be tapped at once
    // afterwards, without looking at the item again.
    restartGame();
    tap("rag/item1");
    settle();
    EXPECT_FALSE(isShown("lid") || isShown("lock"));
    // The key is used up by the lock, while the item that is looked at stays in the bar beside the
    // rag found in it.
    EXPECT_EQ(bar(), "g1_box1,rag");
    EXPECT_TRUE(pageDone(4));
}

TEST_F(Viewers, TheCaptionDescribesTheSelectedItem) {
    openCloseUp("[{name: itemName, use: common/itemName}]");
    give("clapper");
    select("clapper");
    // The caption is called directly here, with no viewer around it, and must find the selected
    // item by itself.
    shown("itemName").call("show");
    EXPECT_EQ(label("miaoshu").text, readItemData::getMiaoshuInfo("clapper"));
    EXPECT_FALSE(label("miaoshu").text.empty() || label("miaoshu").overflows());
    screenshot("caption");
}

TEST_F(Viewers, ThePictureViewerShowsOnlyLookItems) {
    enterLevel();
    resources().addSprite("item1/mapLookItem", {33, 44});
    giveAll("mapLookItem,rag");
    select("mapLookItem");
    // The template's usual component is taken out and common_show_look put in its place, so the
    // picture checked below comes from that one alone.
    Object& viewer = openCloseUp(R"(
        use: ui/items/plain_viewer
        remove: [common_show_zhi]
        common_show_look: {})");
    select("rag");
    // With rag selected, a second show must leave the 33 by 44 picture of mapLookItem in place,
    // since rag is not an item of that kind.
    viewer.call("show");
    EXPECT_EQ(shown("image").size, (Vec2{33, 44}));
    tap("return");
    settle();
    EXPECT_EQ(frontPanel(), "scene1");
}

TEST_F(Viewers, ThePhoneSpeaksTheDevicesLanguage) {
    // The language is set before the close-up is opened, so the label is filled in Traditional
    // Chinese from the start.
    device().setLanguage(Language::ChineseTraditional);
    openCloseUp(
        "{Event_phone: {}, children: [{name: info, use: ui/label}, {name: return, use: ui/icon_button}]}");
    EXPECT_THAT(label("info").text, testing::StartsWith("我需要"));
    tap("return");
    EXPECT_EQ(frontPanel(), "scene1");
}

}  // namespace
}  // namespace sb
