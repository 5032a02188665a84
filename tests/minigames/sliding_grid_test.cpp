/*
 * Checks the rule that tells solvable orders from unsolvable ones against a plain search on small
 * boards. The search walks away from the goal by single moves, which works because a move can be
 * undone, and its set is then compared with the rule over the permutations of the goal.
 */
#include "minigames/sliding/sliding_grid.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace sb {
namespace {

/// Every order that moves can reach from the goal. It shares no code with the rule that it judges.
std::set<std::vector<int>> reachable(const SlidingGrid& grid) {
    const List<int> goal = grid.goal();
    std::vector<std::vector<int>> open{{goal.begin(), goal.end()}};
    std::set<std::vector<int>> seen{open[0]};
    while (!open.empty()) {
        const std::vector<int> order = std::move(open.back());
        open.pop_back();
        const int gap = static_cast<int>(std::find(order.begin(), order.end(), grid.blank) - order.begin());
        for (const auto& [down, right] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const int row = gap / grid.columns + down;
            const int column = gap % grid.columns + right;
            // Rows and columns are tested apart, because the index after the end of a row is a
            // cell of the next row and no neighbour.
            if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) continue;
            std::vector<int> next = order;
            std::swap(next[gap], next[row * grid.columns + column]);
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    return seen;
}

TEST(SlidingGrid, AcceptsExactlyTheOrdersThatASearchReaches) {
    const SlidingGrid grids[] = {{2, 2, 4}, {2, 2, 1}, {2, 3, 6}, {2, 3, 2}, {3, 2, 6}, {3, 2, 3},
                                 {3, 2, 1}, {2, 4, 8}, {2, 4, 3}, {4, 2, 5}, {3, 3, 9}};
    for (const SlidingGrid& grid : grids) {
        const auto solvable = reachable(grid);
        // next_permutation stops after the descending order, so the loop is complete only if
        // goal() is ascending.
        List<int> order = grid.goal();
        int misjudged = 0;
        do {
            misjudged += grid.isSolvable(order) != solvable.contains({order.begin(), order.end()});
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(misjudged, 0) << grid.rows << " x " << grid.columns << ", blank " << grid.blank;
    }
}

}  // namespace
}  // namespace sb
