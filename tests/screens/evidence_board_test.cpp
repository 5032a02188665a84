/*
 * Checks a board whose tags show the items in the player's bar and which is solved by using the
 * right one on a tag. Items are given before the close-up opens, because the board reads the bar
 * when it is enabled. It is then hidden and shown, and finally restarted, to see it read the bar
 * again.
 */
#include "engine/ui/image.h"
#include "minigames/framework/nodes.h"
#include "support/game_test.h"

namespace sb {
namespace {

class EvidenceBoard : public GameTest {
protected:
    // A tag's picture is its first child, which starts fully transparent. Only at alpha 1 does it
    // count as showing its sprite.
    std::string pictureOn(const std::string& node) {
        const Image& picture = imageOf(shown(node).child(0));
        return picture.color.a == 1 ? picture.sprite->name() : "nothing";
    }
};

TEST_F(EvidenceBoard, ShowsAsMuchOfTheBarAsFitsAndFollowsItsChanges) {
    enterLevel();
    // Three items meet two tags, so the magnet finds no place at first.
    for (const char* item : {"rag", "twine", "magnet"}) give(item);
    Object& closeUp = openCloseUp(R"(
      - name: board
        ProofPanelLoadItem: {SetUpType: OnEnable}
        MiniGameController: {Nodes: [tag1, tag2], ReturnButton: /return}
        MiniGameSelectedItemClickCheck: {ItemNames: twine}
        MiniGameAlwaysTrueCheck: {}
        MiniGameCompleteSetActivation: {ActiveGO: won}
        children:
          - {name: won, active: false}
          - name: tag$i
            repeat: {count: 2, step: [200, 0]}
            size: 100
            Image: {}
            children: [{name: picture, color: "#ffffff00"}]
    )");
    EXPECT_EQ(pictureOn("tag1"), "rag");
    EXPECT_EQ(pictureOn("tag2"), "twine");

    tap("tag1");
    // The rag is the wrong item and must not win; only twine is named in ItemNames.
    use("rag", "tag1");
    EXPECT_FALSE(isShown("won"));
    use("twine", "tag1");
    EXPECT_TRUE(isShown("won"));

    // With rag and twine gone from the bar, showing the board again moves the magnet to the first
    // tag and must clear the second.
    level().useItem("rag");
    level().useItem("twine");
    closeUp.hide();
    closeUp.show();
    settle();
    EXPECT_EQ(pictureOn("tag1"), "magnet");
    EXPECT_EQ(pictureOn("tag2"), "nothing");

    restartGame();
    EXPECT_EQ(pictureOn("tag1"), "magnet") << "the bar is filled before the board comes back";
}

}  // namespace
}  // namespace sb
