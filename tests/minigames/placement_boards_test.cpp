/*
 * Taps and drags pieces on two kinds of board and checks where they end up. The first two tests
 * share a board with a palette, gzi, small slots, put, and large ones, put_da; what a tap does
 * there depends on what is selected, so the lists of taps are scripts whose order matters. The
 * last one drops a book on a collider.
 */
#include "engine/ui/image_effects.h"
#include "support/game_test.h"

namespace sb {
namespace {

class PlacementBoards : public GameTest {
protected:
    void taps(const List<std::string>& targets) {
        for (const std::string& target : targets) tap(target);
    }
    bool isOutlined(const std::string& path) { return shown(path).get<Outline>()->enabled(); }
};

TEST_F(PlacementBoards, AFullSlotTakesTheSelectionAndNeverASecondPiece) {
    openCloseUp("- {name: board, use: puzzles/pipe_fittings/pipe_fittings}");
    // The second tap on put/2 finds the slot full, so the selection passes from the palette to the
    // piece that lies there.
    taps({"gzi/1_1", "put/2", "gzi/1_2", "put/2"});
    EXPECT_FALSE(isOutlined("gzi/1_2"));
    EXPECT_TRUE(isOutlined("put/2/piece"));

    // The palette takes the selection back, so the piece on the board stays.
    taps({"gzi/1_2", "put/3", "put/2", "put/3"});
    EXPECT_FALSE(isShown("gzi/1_2"));
    EXPECT_FALSE(isOutlined("put/2/piece"));
    EXPECT_FALSE(isOutlined("put/3/piece"));

    taps({"gzi/1_3", "put_da/1"});
    EXPECT_FALSE(isShown("put_da/1/piece"));
}

TEST_F(PlacementBoards, ALargePieceOnTheBoardMovesBeforeOneFromThePalette) {
    openCloseUp("- {name: board, use: puzzles/pipe_fittings/pipe_fittings}");
    // Two large pieces are selected at the end, one on the board and one in the palette; put_da/8
    // takes the first, which shows as ok/4, and the other stays selected.
    taps({"gzi/2_1", "put_da/1", "put_da/1", "gzi/2_2", "put_da/8"});
    EXPECT_TRUE(isShown("ok/4"));
    EXPECT_FALSE(isShown("put_da/1/piece"));
    EXPECT_FALSE(isShown("put_da/8/piece"));
    EXPECT_TRUE(isOutlined("gzi/2_2"));
}

TEST_F(PlacementBoards, ABookJumpsBackUntilItsTargetIsThere) {
    const Object& closeUp = openCloseUp(R"(
      - name: shelf
        bookPT: {items: book, colliders: colider/1, ans: placed, OverChangeHelpPage: 1,
                 isCheck: true, checkStringList: "7"}
        children:
          - {name: placed, active: false}
          - {name: colider, active: false, children: [{name: "1", size: 80, Sensor: {}, collider_book: {}}]}
          - {name: book, at: [200, 0], size: 80, Image: {}}
    )");
    Object& book = closeUp.find("root/shelf/book");
    player.drag(book, Vec2{}, 0.1);
    EXPECT_THAT(book.position, IsNear(Vec2{200, 0}));

    wait(1);
    player.pointerDown(book);
    player.pointerTo({0, 0}, 0.1);
    player.pointerTo({-200, 50}, 0.1);
    EXPECT_THAT(book.position, IsNear(Vec2{-200, 50}));
    player.pointerUp();
    EXPECT_FALSE(isShown("placed"));

    drag(book, Vec2{});
    EXPECT_FALSE(book.active());
    // The prerequisite 7 is never met; a book does not wait for it.
    EXPECT_TRUE(pageDone(1));
}

}  // namespace
}  // namespace sb
