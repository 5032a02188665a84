#include "minigames/framework/nodes.h"
#include "playtest/solvers/solver.h"

namespace sb {
namespace {

/// Taps each node of the controller beside the check until it shows what the check wants there: a word for
/// the text wheels, a sprite for the code wheels.
template <class Symbol>
void solveWheels(Player& player, Component& check, const char* wantedField,
                 Symbol& (*shownBy)(const Object&)) {
    const List<Symbol>& wanted = fieldOf<List<Symbol>>(check, wantedField);
    Handle<Component> controller;
    for (const Handle<Component>& candidate : componentsOfClass(check.object(), "MiniGameController")) {
        if (&candidate->object() == &check.object()) controller = candidate;
    }
    if (!controller) fail("{} has no MiniGameController beside its check", check.object().path());
    const List<Handle<Object>>& nodes = fieldOf<List<Handle<Object>>>(*controller, "Nodes");
    if (nodes.size() != wanted.size())
        fail("{} checks {} symbols on {} nodes", check.object().path(), wanted.size(), nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        int taps = 0;
        while (shownBy(*nodes[i]) != wanted[i]) {
            if (++taps > 32) fail("{} never comes to the symbol that its check wants", nodes[i]->path());
            player.tap(*nodes[i]);
            player.settle();
        }
    }
}

const AddSolver words({"MiniGameTextOrderCompletionCheck"}, [](Player& player, Component& check) {
    solveWheels(player, check, "CorrectTextsOrder", textOf);
});
const AddSolver signs({"MiniGameSpriteOrderCompletionCheck"}, [](Player& player, Component& check) {
    solveWheels(player, check, "CorrectSpritesOrder", spriteOf);
});

}  // namespace
}  // namespace sb
