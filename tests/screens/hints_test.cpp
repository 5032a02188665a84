#include "core/panels/panel_manager.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "screens/hints/hint_table.h"
#include "story_test.h"

namespace sb {
namespace {

class Hints : public StoryTest {
protected:
    Hints() {
        // Pages 1 to 24 get a picture here and page 25 does not, which the tests of missing
        // pictures rely on.
        for (int page = 1; page <= 24; ++page)
            resources().addSprite(fmt::format("help/1/{}", page), {1136, 640});
    }

    std::string counter() { return words("counter/Text"); }
    bool showsPage(int page) {
        return words("infoText") == readTipData::getInfo(1, page) &&
               shown("root/picture").get<Image>()->sprite ==
                   resources().sprite(fmt::format("help/1/{}", page));
    }
    void open(const Target& button) {
        tap(button);
        runFrames();
    }
    // The variant is the name of the component to attach. The same field names suit each one, so
    // the tests can run different viewers on one layout.
    void openViewer(const std::string& variant) {
        spawn("use: ui/hints/viewer\n" + variant +
                  ": {root: root, item1: root/picture, jdRoot: root/counter, return_btn: root/close, "
                  "lastBtn: root/previous, next_btn: root/next}",
              world().find(layer::talk));
        runFrames();
    }
};

TEST_F(Hints, OpenAtTheFirstPageNotDoneAndRememberNoTurn) {
    // Page 4 is the first gap, although page 5 is done already.
    for (const int page : {1, 2, 3, 5}) GameManager::changeCurPage(page);
    open("Button_help");
    EXPECT_EQ(counter(), "4/24");
    EXPECT_TRUE(showsPage(4));
    // Twenty turns from page 4 reach 24, the last page, where next is hidden.
    tap("next", 20);
    EXPECT_TRUE(showsPage(24) && !isShown("next"));
    tap("close");

    open("Button_help");
    // Three turns back reach page 1 only if the viewer opened at 4 again and did not stay at 24.
    tap("previous", 3);
    EXPECT_TRUE(showsPage(1) && !isShown("previous"));
    EXPECT_FALSE(pageDone(4));
    tap("close");

    // With every page done there is no gap left, and the viewer starts over at page 1.
    for (int page = 1; page <= 24; ++page) GameManager::changeCurPage(page);
    open("Button_help");
    EXPECT_EQ(counter(), "1/24");
}

TEST_F(Hints, TheListViewerOpensWhereItWasLeftWithinItsPages) {
    open("Button_buyhelp");
    tap("next", 2);
    tap("close");
    open("Button_buyhelp");
    EXPECT_TRUE(showsPage(3));
    tap("close");

    // A stored page outside the list is moved to the nearest end: -5 opens page 1 and 900 opens
    // page 24.
    const std::pair<int, int> storedAndShown[] = {{-5, 1}, {900, 24}};
    for (const auto [stored, page] : storedAndShown) {
        prefs().setInt("new_showPage_buy1", stored);
        open("Button_buyhelp");
        EXPECT_TRUE(showsPage(page)) << stored;
        tap("close");
    }
}

TEST_F(Hints, TheListViewerShowsAPageWithoutAPictureByItsOwnText) {
    // Page 25 has neither a picture nor a text.
    GameManager::GetInstance().buyPageCount = {12, 25, 14};
    // The stored number is a place in the list, not a page: place 1 holds page 12, and the counter
    // reads 2/3 at page 25.
    prefs().setInt("new_showPage_buy1", 1);
    open("Button_buyhelp");
    EXPECT_TRUE(showsPage(12));
    tap("next");
    EXPECT_EQ(counter(), "2/3");
    EXPECT_EQ(words("infoText"), "");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("Page--25"));
    // The picture is hidden so that page 12's does not stay beside another page, and it must
    // return for page 14.
    EXPECT_FALSE(isShown("root/picture"));
    tap("next");
    EXPECT_TRUE(showsPage(14));
}

TEST_F(Hints, TheModalViewerRemembersItsPageAndKeepsTheLastPictureWhenOneIsMissing) {
    prefs().setInt("new_showPage1", 24);
    openViewer("helpPanel_old");
    EXPECT_TRUE(PanelManager::isUiShow);
    tap("next");
    // The counter and the stored page move on to 25, while text and picture stay those of page 24.
    EXPECT_EQ(counter(), "25/90");
    EXPECT_TRUE(showsPage(24) && wasLogged("没有找到资源"));
    EXPECT_EQ(prefs().getInt("new_showPage1"), 25);
    tap("close");
    EXPECT_FALSE(PanelManager::isUiShow);
}

TEST_F(Hints, TheViewerWithoutAHandlerLeavesItsTapsToAnotherComponent) {
    openViewer("helpPanel");
    EXPECT_TRUE(showsPage(1) && wasLogged("1--1"));
    // The tap reaches no handler, which is logged as an error naming Click.
    tap("next");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("Click"));
}

TEST_F(Hints, InTheirTableTheLaterRowWinsAndOtherLanguagesReadEnglish) {
    // The table's own language is given as 美国, and Korean, which has no rows, falls back to it.
    // Both rows have the same number, and LastRow makes the second one count.
    TextTable table("美国", TextTable::Winner::LastRow, TextTable::noSuchPage);
    for (const char* text : {"earlier", "later"}) table.add("1", *Json::parse(R"({"国家": "美国"})"), {text});
    device().setLanguage(Language::Korean);
    EXPECT_EQ(table.text(1), "later");

    // A missing page and a missing game both give an empty text, but each logs its own message.
    EXPECT_EQ(readTipData::getInfo(1, 99), "");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("请添加Page--99"));
    EXPECT_EQ(readTipData::getInfo(40, 1), "");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("请添加GameID--40"));
}

}  // namespace
}  // namespace sb
