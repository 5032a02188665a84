/*
 * Checks the case book, which gathers found clues into seven pages and reveals a culprit only when
 * a page is complete. Clues are recorded through GameManager or straight in the preferences, and
 * the book's button or tabs are tapped to make it read them again. showXiongShou supplies the
 * clues of each page, so the tests follow its table and do not repeat it. The remaining tests
 * cover the clue step, the captions and the end screen that draws on the solved cases.
 */
#include "screens/cases/cases.h"

#include "core/panels/panel_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "screens/story_test.h"

namespace sb {
namespace {

class Cases : public StoryTest {
protected:
    void solve(int page) {
        for (const std::string& clue : showXiongShou::cluesOf(page)) GameManager::setEventIsOk(clue);
    }
};

TEST_F(Cases, NoPageRevealsItsCulpritWhileAnyOneOfItsCluesIsMissing) {
    // All pages are solved first, so that below exactly one clue is missing at a time and nothing
    // else can keep the culprit hidden.
    for (int page = 1; page <= 7; ++page) solve(page);
    tap("Button_cases");
    settle();

    for (int page = 1; page <= 7; ++page) {
        const std::string tab = fmt::format("tab{}", page);
        const std::string reveal = fmt::format("page{}/finding/reveal", page);
        for (const std::string& clue : showXiongShou::cluesOf(page)) {
            SCOPED_TRACE(clue);
            const std::string slip = fmt::format("page{}/found/{}", page, clue);
            prefs().remove(clue);
            // The tab is tapped after each change because the open page has to be shown again to
            // take notice of it.
            tap(tab);
            EXPECT_FALSE(isShown(reveal));
            EXPECT_FALSE(isShown(slip));

            // The clue is put back before the next one is removed. A clue may belong to two pages,
            // so leaving it out would also spoil a later page.
            prefs().setInt(clue, 2);
            tap(tab);
            EXPECT_TRUE(isShown(reveal));
            EXPECT_TRUE(isShown(slip));
        }
    }
    // Pages run from 1 to 7, so 0 and 8 are the nearest numbers outside and count as not solved.
    EXPECT_FALSE(showXiongShou::pageIsOK(0));
    EXPECT_FALSE(showXiongShou::pageIsOK(8));
}

TEST_F(Cases, TheBookOpensAtTheCaseOfTheClueFoundLast) {
    const struct {
        List<std::string> found;
        int page;
    } rows[] = {{{}, 1},
                {{"p3_1_厨师尸体", "p2_1_木桶"}, 2},
                {{"p2_1_木桶", "p3_1_厨师尸体", "p1_5_指纹"}, 1},  // also a clue of the second case
                {{"p1_3_尸体", "p5_3_水壶", "p3_1_厨师尸体", "p5_3_水壶"}, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        // Without this the clues of the row before would still be there, and the first row's empty
        // list, which must open page 1, would not be empty for later runs.
        GameManager::deleAllEvent();
        // Order decides: in the last row the kettle p5_3_水壶 is found, then a clue of case 3, then
        // the kettle again. The repeat makes it the latest, so the book opens at page 5.
        for (const std::string& clue : row.found) GameManager::setEventIsOk(clue);
        tap("Button_cases");
        settle();
        for (int page = 1; page <= showXiongShou::pageCount; ++page)
            EXPECT_EQ(isShown(fmt::format("page{}", page)), page == row.page) << page;
        tap("casebook/close");
        settle();
    }
}

TEST_F(Cases, AClueStepActsEvenIfThePlayerLeavesAtOnce) {
    openCloseUp(R"(
      - {name: sheet, use: ui/tap, with: {key: sheet, box: [400, 200, 200, 200], opens: ../body}}
      - {name: body, use: ui/story/clue, with: {key: body, clue: p1_3_尸体}}
    )");
    EXPECT_FALSE(GameManager::GetEventIsOk("p1_3_尸体"));
    tap("sheet/click");
    // The restart follows the tap with no frame or wait between, so the clue must be recorded by
    // the tap itself or made up for on the way back.
    restartGame();
    reenterLevel();
    EXPECT_TRUE(GameManager::GetEventIsOk("p1_3_尸体"));
    EXPECT_EQ(prefs().getString("allEvent"), "p1_3_尸体");
}

TEST_F(Cases, TwoCaptionNamesOverrideTheirId) {
    // All three captions have the same infoID 35. The one named other shows that entry's text; the
    // two special names show their own.
    openCloseUp(R"(
      - {name: $item, Text: {}, showInfoText: {infoID: 35}, repeat: {each: [Text_证物, Text_线索, other]}}
    )");
    EXPECT_EQ(words("Text_证物"), "Evidence");
    EXPECT_EQ(words("Text_线索"), "Clues");
    EXPECT_EQ(words("other"), "Milestones");
}

TEST_F(Cases, TheEndScreenFadesInTheSolvedCasesOnly) {
    solve(6);
    PanelManager::openOnLayer("ui/endings/the_end", layer::animation);
    // One second in, the picture of case 6 is still less than half visible. By 6.1 seconds it is
    // opaque, while case 5, which was not solved, stays hidden.
    wait(1);
    EXPECT_FALSE(isShown("player/5"));
    EXPECT_LT(shown("player/6").get<Graphic>()->color.a, 0.5f);
    wait(5.1);
    EXPECT_EQ(shown("player/6").get<Graphic>()->color.a, 1);
    EXPECT_EQ(GameManager::GetIsPassOver(), 1);
}

}  // namespace
}  // namespace sb
