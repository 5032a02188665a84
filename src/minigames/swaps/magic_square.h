#pragma once

#include <optional>

#include "engine/base/list.h"

namespace sb {

/// The goal of a 4 x 4 square of numbers, given row by row: every row and column has the same sum.
struct MagicSquare {
    static constexpr int side = 4;

    int sum = 0;

    /// Cells that the list does not reach count as 0.
    bool isMetBy(const List<int>& numbers) const;
    /// An order of these numbers that meets the goal.
    std::optional<List<int>> arrange(List<int> numbers) const;
};

}  // namespace sb
