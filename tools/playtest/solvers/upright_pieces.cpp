#include <cmath>

#include "playtest/solvers/solver.h"

namespace sb {
namespace {

/// Turns each loose piece until it is upright, and presses the puzzle's child "place".
void solveUprightPieces(Player& player, Component& puzzle) {
    for (Object& piece : fieldOf<List<Handle<Object>>>(puzzle, "btns")) {
        if (!piece.activeInTree()) continue;
        int turns = 0;
        do {
            if (++turns > 4) fail("{} never comes upright", piece.path());
            player.tap(piece);
        } while (std::abs(angleBetween(0, piece.worldAngle())) > 1);
        player.tap(*puzzle.find("place"));
    }
}

const AddSolver added({"ShuPinTu"}, solveUprightPieces);

}  // namespace
}  // namespace sb
