/*
 * Tests a 4 x 4 square for equal row and column sums, and searches for an order that has them by
 * trial and backtracking. arrange() rules out a wrong total first, then fillFrom() permutes the
 * list in place, cell by cell.
 */
#include "minigames/swaps/magic_square.h"

namespace sb {
namespace {

constexpr int side = MagicSquare::side;

int lineSum(const List<int>& numbers, int first, int stride) {
    int total = 0;
    for (int i = 0; i < side; ++i) {
        if (numbers.hasIndex(first + i * stride)) total += numbers[first + i * stride];
    }
    return total;
}

/// Tries each remaining number in `cell`, and gives up on a row or a column as soon as it is full and wrong.
bool fillFrom(int cell, List<int>& numbers, const MagicSquare& goal) {
    // A list shorter than 16 never fills its last lines, so the complete order is tested once
    // more.
    if (cell == numbers.size()) return goal.isMetBy(numbers);
    List<int> tried;
    for (int other = cell; other < numbers.size(); ++other) {
        if (tried.contains(numbers[other])) continue;
        tried.push_back(numbers[other]);
        std::swap(numbers[cell], numbers[other]);
        const int row = cell / side;
        const int column = cell % side;
        const bool fits = (column < side - 1 || lineSum(numbers, row * side, 1) == goal.sum) &&
                          (row < side - 1 || lineSum(numbers, column, side) == goal.sum);
        if (fits && fillFrom(cell + 1, numbers, goal)) return true;
        std::swap(numbers[cell], numbers[other]);
    }
    return false;
}

}  // namespace

bool MagicSquare::isMetBy(const List<int>& numbers) const {
    for (int line = 0; line < side; ++line) {
        if (lineSum(numbers, line * side, 1) != sum || lineSum(numbers, line, side) != sum) return false;
    }
    return true;
}

std::optional<List<int>> MagicSquare::arrange(List<int> numbers) const {
    int total = 0;
    for (const int number : numbers) total += number;
    // The four rows cover the whole square, so the numbers must total four times the sum: 1 to 16
    // make 136, which allows only 34.
    if (total != sum * side || !fillFrom(0, numbers, *this)) return {};
    return numbers;
}

}  // namespace sb
