#pragma once

#include "playtest/run/setup.h"

namespace sb {

/// Plays from a new save up to the first level that is missing, each entered by the exit of the one before,
/// and reads the casebook after each: a case shows its culprit from the level that solves it on, and no
/// sooner.
bool playStory(const Setup& setup);

}  // namespace sb
