/*
 * Checks the collectible cards: the card shown on a find, the gallery that leafs through them, and
 * two components that deal with them. What has been found is kept in the allclpItems preference as
 * names joined by commas, in the order found. Tests either let showCLP add to that list or write
 * it themselves before opening a panel.
 */
#include "core/panels/panel_manager.h"
#include "engine/storage/preferences.h"
#include "screens/story_test.h"

namespace sb {
namespace {

using Collectibles = StoryTest;

TEST_F(Collectibles, OnlyTheFirstFindShowsItsCard) {
    GameManager::showCLP("mitten");
    settle();
    EXPECT_EQ(words("mitten/title"), "A child's mitten");
    EXPECT_FALSE(isShown("cards/postcard"));
    tap("keep");
    // The same item is found again after its card was put away, and nothing must open this time.
    GameManager::showCLP("mitten");
    settle();
    EXPECT_FALSE(isShown("keep"));
}

TEST_F(Collectibles, TheGalleryTurnsThroughThemInTheOrderFound) {
    // The empty name between the two commas is skipped, which leaves three pages: waltz, postcard
    // and the name "..", which has no card.
    prefs().setString("allclpItems", "waltz,,postcard,..");
    const Handle<Object> gallery = PanelManager::openOnLayer("Prefabs/public/chenLiePingPanel", layer::ui);
    settle();
    EXPECT_FALSE(isShown("previous"));
    for (const char* card : {"waltz/read", "postcard/read"}) {
        EXPECT_FALSE(canReach(card));
        tap("next");
        // Both turning buttons are hidden while a page turns, so a second tap cannot start another
        // turn. The card becomes reachable only when the turn is over.
        EXPECT_FALSE(isShown("next") || isShown("previous"));
        settle();
        EXPECT_TRUE(canReach(card));
    }

    tap("postcard/read");
    settle();
    EXPECT_THAT(words("content/words"), testing::HasSubstr("Saturday boat"));
    // This closes the text that was opened for reading; the gallery itself stays until the second
    // tap on close below.
    tap("close");

    tap("next");  // A name without a card still counts as a page.
    settle();
    EXPECT_FALSE(isShown("next"));
    tap("close");
    runFrames();
    EXPECT_FALSE(gallery);
}

TEST_F(Collectibles, AddCLPCompletesWithoutGivingAnything) {
    openCloseUp(R"(
      - {name: step, AddCLP: {itemName: mitten, 完成后要打开的物体列表: ../after}}
      - {name: after, active: false}
    )");
    // The step completes as soon as it is shown and opens what follows, yet the list of found
    // items stays empty.
    EXPECT_TRUE(isShown("after"));
    EXPECT_EQ(prefs().getString("allclpItems"), "");
}

TEST_F(Collectibles, ABranchTakesWholeNamesOnly) {
    // The name boat is part of tin_boat, so a plain search in the stored text would take it for
    // found.
    prefs().setString("allclpItems", "tin_boat");
    openCloseUp(R"(
      - name: $item
        repeat: {each: [tin_boat, boat]}
        judgeHasCLPItem: {clpName: $item, 有的时候激活: found, 没有的时候激活: missing}
        children: [{name: found, active: false}, {name: missing, active: false}]
    )");
    EXPECT_TRUE(isShown("tin_boat/found") && isShown("boat/missing"));
    EXPECT_FALSE(isShown("tin_boat/missing") || isShown("boat/found"));
}

}  // namespace
}  // namespace sb
