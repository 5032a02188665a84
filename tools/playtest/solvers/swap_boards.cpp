#include "engine/base/strings.h"
#include "minigames/swaps/magic_square.h"
#include "playtest/solvers/solver.h"

namespace sb {
namespace {

/// Brings each slot its piece in turn, and stops as soon as the board has been won.
void swapInto(const List<int>& goal, Player& player, Component& puzzle,
              const std::function<bool(const List<int>&)>& isWon) {
    const Handle<Object> slots = puzzle.find("btn");
    const auto swap = [&](int a, int b) {
        for (const int slot : {a, b}) player.tap(*slots->find(std::to_string(slot + 1)));
    };
    if (const auto selected = fieldOf<Handle<Object>>(puzzle, "seleOBJ")) player.tap(*selected);

    // A copy, because winning may destroy the puzzle.
    List<int> board = fieldOf<List<int>>(puzzle, "numb");
    // A board that was dealt solved is only noticed after a swap.
    if (isWon(board)) {
        swap(0, 1);
        std::swap(board[0], board[1]);
    }
    for (int slot = 0; !isWon(board); ++slot) {
        int from = slot;
        while (board[from] != goal[slot]) ++from;
        if (from == slot) continue;
        swap(slot, from);
        std::swap(board[slot], board[from]);
    }
}

void solveJigsaw(Player& player, Component& puzzle) {
    List<int> goal;
    for (const std::string& piece : split(fieldOf<std::string>(puzzle, "ansStr"), ','))
        goal.push_back(toInt(piece));
    swapInto(goal, player, puzzle, [&](const List<int>& board) { return board == goal; });
}

void solveMagicSquare(Player& player, Component& puzzle) {
    const MagicSquare square{fieldOf<int>(puzzle, "ansNumb")};
    const auto goal = square.arrange(fieldOf<List<int>>(puzzle, "numb"));
    if (!goal) fail("no order of the numbers on {} gives the sum {}", puzzle.path(), square.sum);
    swapInto(*goal, player, puzzle, [&](const List<int>& board) { return square.isMetBy(board); });
}

const AddSolver jigsaws({"exchangePic_rand", "changePosOP"}, solveJigsaw);
const AddSolver magicSquares({"changePosOP_shudu"}, solveMagicSquare);

}  // namespace
}  // namespace sb
