#pragma once

#include "engine/base/list.h"

namespace sb {

/// The rules of a sliding board. An order lists the number on each cell, row by row; in the goal they count
/// up from 1. Cells count from 0.
struct SlidingGrid {
    int rows = 3;
    int columns = 3;
    int blank = 9;  ///< The number that stands for the empty cell.

    int cells() const { return rows * columns; }
    List<int> goal() const;
    /// The number of steps between two cells.
    int distance(int from, int to) const;
    /// Whether the cell's tile lies next to the blank.
    bool canSlide(const List<int>& order, int cell) const {
        return distance(cell, order.indexOf(blank)) == 1;
    }

    /// How many tiles before that cell are smaller than its own.
    int smallerBefore(const List<int>& order, int cell) const;
    /// For a grid of at least two rows and two columns.
    bool isSolvable(const List<int>& order) const;
};

}  // namespace sb
