#pragma once

#include <optional>

#include "playtest/run/setup.h"

namespace sb {

/// One way of playing a level's walkthrough. The first three combine.
struct LevelRun {
    int level = 0;
    bool resume = false;
    std::optional<int> shuffleSeed;
    std::optional<int> killSeed;
    std::optional<int> monkeyTaps;
};

bool playLevel(const LevelRun& run, const Setup& setup);
/// Every kind of run, side by side; for all levels when none is named.
bool proveLevels(List<int> levels, const Setup& setup);

}  // namespace sb
