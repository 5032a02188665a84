#pragma once

#include "playtest/run/setup.h"

namespace sb {

/// Plays the puzzles whose path holds one of the names, or all of them, side by side.
bool playPuzzles(const List<std::string>& names, const Setup& setup);

}  // namespace sb
