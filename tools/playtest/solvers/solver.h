#pragma once

#include "playtest/game/inspect.h"
#include "playtest/player/player.h"

namespace sb {

/// Wins a puzzle from any state of its board. It may read the scene and the component's described fields
/// (`fieldOf`), and changes nothing but through the player.
using Solver = void (*)(Player& player, Component& puzzle);

/// Makes `solve` use the solver for components of these classes.
struct AddSolver {
    AddSolver(const List<std::string>& classNames, Solver solver);
};

}  // namespace sb
