#pragma once

#include "playtest/levels/level_runs.h"

namespace sb {

/// Plays from a new save up to the first level that is missing, each entered by the exit of the one before,
/// and reads the casebook after each: a case shows its culprit from the level that solves it on, and no
/// sooner. After the true ending, a new start reads from the save that all is held that the whole game gives.
/// Of the run, `resume` starts the game again after every page, and `killSeed` plans a kill in one page of
/// every level, and `shuffleSeed` enters the levels in a random order through the level browser; the level is
/// ignored.
bool playStory(const LevelRun& run, const Setup& setup);

}  // namespace sb
