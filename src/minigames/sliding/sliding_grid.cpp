/*
 * Judges sliding-board orders by pure arithmetic: division turns cells into rows and columns, and
 * a count of pairs in the wrong order tells whether slides can reach the goal.
 */
#include "minigames/sliding/sliding_grid.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace sb {

List<int> SlidingGrid::goal() const {
    List<int> order(cells());
    std::iota(order.begin(), order.end(), 1);
    return order;
}

int SlidingGrid::distance(int from, int to) const {
    return std::abs(from / columns - to / columns) + std::abs(from % columns - to % columns);
}

int SlidingGrid::smallerBefore(const List<int>& order, int cell) const {
    const auto isSmaller = [&](int number) { return number != blank && number < order[cell]; };
    return static_cast<int>(std::count_if(order.begin(), order.begin() + cell, isSmaller));
}

bool SlidingGrid::isSolvable(const List<int>& order) const {
    const List<int> numbers = goal();
    if (!std::is_permutation(order.begin(), order.end(), numbers.begin(), numbers.end())) return false;

    int inversions = 0;
    for (int cell = 0, tilesBefore = 0; cell < cells(); ++cell) {
        // Adds the larger tiles ahead of this one, which are all tiles before it less the smaller
        // ones. For 1 2 3 4 5 6 8 7 9 with blank 9, the 7 has seven before it and six smaller,
        // giving 1, so the order is unsolvable.
        if (order[cell] != blank) inversions += tilesBefore++ - smallerBefore(order, cell);
    }
    // A move up or down passes `columns - 1` tiles, so with an even width each one flips the parity.
    const int rowsToGo = std::abs(order.indexOf(blank) / columns - (blank - 1) / columns);
    return (inversions + (columns % 2 == 0 ? rowsToGo : 0)) % 2 == 0;
}

}  // namespace sb
