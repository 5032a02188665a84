/*
 * Builds boards of numbered tiles with one blank, slides tiles by taps and reads the result from
 * where the tiles stand. Tests use slide, which waits for the end of a move, where the moves
 * themselves count, and press where taps should come during one. Expected orders list the cells
 * row by row, with the highest number as the blank.
 */
#include "minigames/sliding/sliding_grid.h"
#include "picture_puzzle_test.h"

namespace sb {
namespace {

class SlidingBoards : public PicturePuzzleTest {
protected:
    /// Cells are 100 apart, and the last number is the blank.
    void openBoard(const std::string& type, const std::string& fields, int cells = 9) {
        const auto grid = [](int count) {
            return fmt::format("name: $i, repeat: {{count: {}, columns: 3, step: [100, -100]}}", count);
        };
        open(type, fields,
             fmt::format(R"({{name: posRoot, children: [{{{}}}]}},
            {{name: btnRoot, children: [{{{}, size: 90, Hotspot: {{}}, btnClick: {{}}}}, {{name: '{}'}}]}})",
                         grid(cells), grid(cells - 1), cells));
        cellCount = cells;
    }

    /// As it is seen on the screen.
    List<int> order() {
        // Starts with the blank in all cells, so the one that no tile covers keeps it. A tile at
        // (200, -100) is in column 2 of row 1 and goes to index 2 + 3 = 5.
        List<int> seen(cellCount, cellCount);
        for (int number = 1; number < cellCount; ++number) {
            const Vec2 place = at(fmt::format("btnRoot/{}", number)).position;
            const Vec2 cell{std::round(place.x / 100), std::round(place.y / 100)};
            EXPECT_THAT(place, IsNear(cell * 100.0f)) << number;
            seen[static_cast<int>(cell.x - 3 * cell.y)] = number;
        }
        return seen;
    }

    void slide(std::string_view tiles) {
        for (const char tile : tiles) {
            press({&tile, 1}, "btnRoot");
            settle();
        }
    }

    int cellCount = 0;
};

TEST_F(SlidingBoards, AFixedStartComesBackAndTakesOneMoveAtATime) {
    const List<int> start{1, 2, 3, 4, 9, 6, 7, 5, 8};
    openBoard("move_fk_g1", gated + "oneAns: [1, 2, 3, 4, 9, 6, 7, 5, 8]");
    EXPECT_THAT(problems(), testing::IsEmpty());
    forgetSounds();
    // The gap is in the middle: tile 1 touches it only at a corner, as does tile 8, so neither
    // moves.
    slide("18");
    EXPECT_FALSE(heard("music/btnCommon"));

    press("58", "btnRoot");
    settle();
    EXPECT_EQ(order(), (List<int>{1, 2, 3, 4, 5, 6, 7, 9, 8}));
    press("8", "btnRoot");
    EXPECT_EQ(completions, 1);

    showAgain();
    // Tile 5 is next to the gap again, but a solved board takes no press.
    slide("5");
    EXPECT_EQ(order(), start);
}

TEST_F(SlidingBoards, TheContentCheckRejectsAStartThatCannotBeSolved) {
    openBoard("move_fk_g1", "oneAns: [2, 1, 3, 4, 5, 6, 7, 8, 9]");
    EXPECT_THAT(problems(), testing::ElementsAre("the start in oneAns cannot be solved"));
}

TEST_F(SlidingBoards, ADrivenBoardIsShuffledAndTestedOnlyFromOutside) {
    const SlidingGrid grid{4, 3, 12};
    openBoard("move_fk_g2", "xCount: 4, noneNumb: 12", 12);
    slide("99");
    EXPECT_EQ(completions, 0);
    puzzle->call("check");
    EXPECT_EQ(completions, 1);

    for (int deal = 0; deal < 10; ++deal) {
        puzzle->call("init");
        EXPECT_TRUE(grid.isSolvable(order()));
    }
    const List<int> dealt = order();
    EXPECT_NE(dealt, grid.goal());
    showAgain();
    EXPECT_EQ(order(), dealt);
}

TEST_F(SlidingBoards, APressInMidSlideLeavesEveryTileOnACell) {
    enterLevel(13);
    openBoard("g3_fangkuai", "xCount: 3, yCount: 3");
    press("665", "btnRoot");
    press("6", "btnRoot");
    settle();
    slide("5");
    EXPECT_EQ(order(), (List<int>{1, 2, 3, 4, 9, 5, 7, 8, 6}));
    EXPECT_FALSE(pageDone(65));
    // Tile 8 goes up into the gap and makes 1 2 3, 4 8 5, 7 9 6; this type is complete there, not
    // in counting order.
    slide("8");
    EXPECT_TRUE(pageDone(65));
}

}  // namespace
}  // namespace sb
