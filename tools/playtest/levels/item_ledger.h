#pragma once

#include <array>

#include "playtest/run/supervisor.h"

namespace sb {

/// What the bar holds after each page when nothing goes wrong, for all lives of a run to compare with.
class ItemLedger {
public:
    void note(Player& player, int page);
    /// An `Error` unless the bar comes to hold just the same items, each with as many uses.
    void compare(Player& player, int page) const;

private:
    using Line = std::array<char, 2048>;
    Shared<std::array<Line, 100>> lines_;
};

}  // namespace sb
