/*
 * Solves a puzzle of text wheels by reading the wanted words from the check and tapping each node
 * of its controller until the two agree.
 */
#include "engine/ui/text.h"
#include "playtest/solvers/solver.h"

namespace sb {
namespace {

/// Taps each node of the controller beside the check until it shows the word that the check wants there.
void solveTextWheels(Player& player, Component& check) {
    const List<std::string>& words = fieldOf<List<std::string>>(check, "CorrectTextsOrder");
    Handle<Component> controller;
    for (const Handle<Component>& candidate : componentsOfClass(check.object(), "MiniGameController")) {
        // Only a controller on the check's own object will do, not one that componentsOfClass
        // finds elsewhere.
        if (&candidate->object() == &check.object()) controller = candidate;
    }
    if (!controller) fail("{} has no MiniGameController beside its check", check.object().path());
    const List<Handle<Object>>& nodes = fieldOf<List<Handle<Object>>>(*controller, "Nodes");
    // Words and nodes are paired by index, so their numbers must agree.
    if (nodes.size() != words.size())
        fail("{} checks {} words on {} nodes", check.object().path(), words.size(), nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        const Handle<Text> text = nodes[i]->get<Text>();
        if (!text) fail("{} shows no text", nodes[i]->path());
        int taps = 0;
        while (text->text != words[i]) {
            // Ends the loop for a word that the wheel does not have: 32 taps are made, and needing
            // another is a failure. A wheel that is already right gets none.
            if (++taps > 32) fail("{} never comes to \"{}\"", nodes[i]->path(), words[i]);
            player.tap(*nodes[i]);
            player.settle();
        }
    }
}

const AddSolver added({"MiniGameTextOrderCompletionCheck"}, solveTextWheels);

}  // namespace
}  // namespace sb
