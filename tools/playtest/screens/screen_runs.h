#pragma once

#include "playtest/run/setup.h"

namespace sb {

/// Sets a monkey loose on the title screen, the office and the panels: first in a new game, then with the
/// first level behind it.
bool roamScreens(int taps, const Setup& setup);

}  // namespace sb
