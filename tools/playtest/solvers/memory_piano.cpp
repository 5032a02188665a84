#include "playtest/solvers/solver.h"

namespace sb {
namespace {

/// Lets the melody end, and plays what is left of it.
void solvePiano(Player& player, Component& piano) {
    if (!player.waitUntil([&] { return fieldOf<bool>(piano, "canClick"); }, 10))
        fail("the melody never ends");
    const auto keys = fieldOf<List<Handle<Object>>>(piano, "btns");
    const auto melody = fieldOf<List<int>>(piano, "answer");
    for (int i = fieldOf<int>(piano, "count"); i < melody.size(); ++i) player.tap(*keys[melody[i]]);
}

const AddSolver added({"g13_piano"}, solvePiano);

}  // namespace
}  // namespace sb
