/*
 * Plays boards on which two taps exchange pieces, and checks the square of sums on its own. A
 * first tap selects and outlines a piece, a second on another slot swaps, and a second on the same
 * slot lets go; pieces() writes the board as a string, so whole positions can be compared. Winning
 * marks hint page 1.
 */
#include "engine/ui/image_effects.h"
#include "minigames/swaps/magic_square.h"
#include "support/game_test.h"

namespace sb {
namespace {

class SwapBoards : public GameTest {
protected:
    /// A board whose completion marks hint page 1. Every slot has the pictures 1 to 9.
    void open(const std::string& type, const std::string& fields, int slotCount) {
        std::string slots = fmt::format(R"(
            {{name: $i, repeat: {{count: {}, columns: 8, step: [80, -80]}}, at: [-350, 0], size: 70, Hotspot: {{}},
              children: [{{name: $i, repeat: {{count: 9}}, Image: {{hit: false}}, Outline: {{}}}}]}})",
                                        slotCount);
        // The pingtuOP types take the slots as direct children; the rest look for them under btn
        // and for selection marks under seleRoot.
        const bool slotsAreOwnChildren = type.starts_with("pingtuOP");
        if (!slotsAreOwnChildren) {
            slots = fmt::format(R"({{name: btn, children: [{}]}},
                {{name: seleRoot, children: [{{name: $i, repeat: {{count: {}}}}}]}})",
                                slots, slotCount);
        }
        const Object& closeUp = openCloseUp(fmt::format(
            "- {{name: board, {}: {{OverChangeHelpPage: 1, {}}}, children: [{}]}}", type, fields, slots));
        board = closeUp.find("root/board");
        slotRoot = slotsAreOwnChildren ? board : board->find("btn");
    }

    void press(const List<int>& slots) {
        for (const int slot : slots) tap(slotRoot->child(slot - 1));
    }

    /// The shown pieces in slot order; a star follows one that is outlined.
    std::string pieces() const {
        std::string seen;
        for (const Outline& outline : slotRoot->getAllBelow<Outline>()) {
            if (outline.object().active()) seen += outline.object().name + (outline.enabled() ? "*" : "");
        }
        return seen;
    }

    Handle<Object> board;
    Handle<Object> slotRoot;
};

const std::string unmet = "isCheck: true, checkStringList: '7', ";

TEST_F(SwapBoards, SelectsSwapsAndWaitsForItsPrerequisites) {
    open("changePosOP", unmet + "numb: [2, 1, 3], ansStr: '1,2,3'", 3);
    press({1});
    EXPECT_EQ(pieces(), "2*13");
    press({1});
    EXPECT_EQ(pieces(), "213");
    press({1, 2});
    EXPECT_EQ(pieces(), "123");
    EXPECT_FALSE(pageDone(1));

    SQLManager::SaveOverGuiZi(1, 1, 7, 1);
    // Meeting the prerequisite completes nothing by itself: the board is judged at a swap, so the
    // pieces go to 132 and back to 123.
    press({2, 3});
    EXPECT_FALSE(pageDone(1));
    press({2, 3});
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SwapBoards, AZeroInTheAnswerAcceptsAnyPiece) {
    open("pingtuOP", "ansStr: '0,4'", 4);
    // Slot 1 may hold anything, but slot 2 still has its 2 instead of a 4; slots 3 and 4 lie
    // beyond the answer and are not asked.
    press({1, 3});
    EXPECT_FALSE(pageDone(1));
    press({2, 4});
    EXPECT_EQ(pieces(), "3412");
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SwapBoards, OnlyNeighboursSwapAndPrerequisitesDoNotMatter) {
    open("pingtuOP_1", unmet + "ansStr: '4'", 9);
    // Slot 3 ends the first row and slot 4 begins the second, so they do not touch, and the
    // selection moves on instead. Slot 1 lies above slot 4 and does swap.
    press({3, 4});
    EXPECT_EQ(pieces(), "9854*17632");
    EXPECT_TRUE(wasLogged("222----4--3"));
    press({1});
    EXPECT_EQ(pieces(), "485917632");
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SwapBoards, TheGapIsMovedIntoButNotPickedUp) {
    open("g3_moveBook", "numb: [5, 1], ansStr: '1,5', hasSeleTransform: true", 2);
    press({1});
    EXPECT_FALSE(isShown("seleRoot/1"));
    press({2});
    EXPECT_TRUE(isShown("seleRoot/2"));
    press({1});
    EXPECT_FALSE(isShown("seleRoot/2"));
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SwapBoards, ASlotBeyondTheAnswerTakesNoPart) {
    open("exchangePic_rand", "ansStr: '1,2'", 3);
    const std::string dealt = pieces();
    press({1});
    tapAt(slotRoot->child(2).worldPosition());
    press({1});
    EXPECT_EQ(pieces(), dealt);
}

TEST_F(SwapBoards, AShuffledSquareIsWonByItsSums) {
    open("changePosOP_shudu", "numb: [1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4], ansNumb: 10", 16);
    EXPECT_NE(pieces(), "1111222233334444");
    const auto arrange = [this](const std::string& goal) {
        for (int slot = 0; slot < 16; ++slot) {
            // Searches from the slot on, so swaps leave the finished slots alone. With nothing
            // selected there is no star in the string, and a position in it is a slot.
            const int from = static_cast<int>(pieces().find(goal[slot], slot));
            if (from != slot) press({slot + 1, from + 1});
        }
    };
    arrange("1234123412341234");
    EXPECT_FALSE(pageDone(1));
    arrange("1234234134124123");
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SwapBoards, AnAnswerThatIsNoListOfNumbersIsReported) {
    open("changePosOP", "numb: [1, 2], ansStr: '2,x'", 2);
    EXPECT_NE(takeErrors(), "");
    ContentReport report;
    board->get<Component>()->check(report);
    EXPECT_THAT(report.problems, testing::Contains("ansStr is not a list of numbers"));
}

TEST(MagicSquare, NeedsRowsAndColumnsAlike) {
    const MagicSquare square{10};
    EXPECT_TRUE(square.isMetBy({1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3}));
    EXPECT_FALSE(square.isMetBy({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_FALSE(square.isMetBy({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}));
    // The three numbers left out count as 0, so the last row is 10, 0, 0, 0.
    EXPECT_TRUE(square.isMetBy({0, 0, 0, 10, 0, 0, 10, 0, 0, 10, 0, 0, 10}));
    // The sum is 40, as four rows of 10 need, but 40 alone already exceeds its row.
    EXPECT_FALSE(square.arrange({40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace sb
