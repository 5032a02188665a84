#pragma once

#include "playtest/run/setup.h"

namespace sb {

/// Plays each level whose hint pictures are out of date, and writes them into the last resource root.
/// Levels that are named are made again in any case.
bool makeHintPictures(const List<int>& levels, const Setup& setup);

}  // namespace sb
