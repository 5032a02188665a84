#include <map>
#include <set>
#include <vector>

#include "minigames/sliding/sliding_grid.h"
#include "playtest/solvers/solver.h"

namespace sb {
namespace {

SlidingGrid gridOf(const Component& puzzle) {
    SlidingGrid grid;
    const auto read = [&](std::string_view name, int& value) {
        if (const int* set = findField<int>(puzzle, name); set && *set != 0) value = *set;
    };
    read("xCount", grid.rows);
    read("yCount", grid.columns);
    read("noneNumb", grid.blank);
    return grid;
}

/// The tiles to tap: at least one, because a board that was dealt in order is only noticed after a move.
/// The search favours nearness to the goal over a short way, which keeps it quick on large boards too.
List<int> findWay(const SlidingGrid& grid, const List<int>& start) {
    struct Visit {
        List<int> order;
        List<int> taps;
    };
    std::multimap<int, Visit> open{{0, {start, {}}}};
    std::set<std::vector<int>> seen;
    while (!open.empty()) {
        const Visit from = std::move(open.extract(open.begin()).mapped());
        for (int cell = 0; cell < grid.cells(); ++cell) {
            if (!grid.canSlide(from.order, cell)) continue;
            Visit next = from;
            next.taps.push_back(from.order[cell]);
            std::swap(next.order[cell], next.order[from.order.indexOf(grid.blank)]);
            if (!seen.emplace(next.order.begin(), next.order.end()).second) continue;

            int astray = 0;
            for (int at = 0; at < grid.cells(); ++at) astray += grid.distance(at, next.order[at] - 1);
            if (astray == 0) return next.taps;
            open.emplace(next.taps.size() + 3 * astray, std::move(next));
        }
    }
    fail("the sliding board cannot be solved");
}

void solveSlidingBoard(Player& player, Component& puzzle) {
    const Handle<Object> tiles = puzzle.find("btnRoot");
    for (const int tile : findWay(gridOf(puzzle), fieldOf<List<int>>(puzzle, "list"))) {
        player.tap(*tiles->find(std::to_string(tile)));
        player.wait(0.35);
    }
}

const AddSolver added({"move_fk", "move_fk_g1", "move_fk_g2", "g3_fangkuai"}, solveSlidingBoard);

}  // namespace
}  // namespace sb
