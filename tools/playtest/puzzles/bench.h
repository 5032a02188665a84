#pragma once

#include "playtest/puzzles/puzzle_script.h"

namespace sb {

/// Stands in for a level: one empty view whose only close-up holds the puzzle.
class Bench {
public:
    static constexpr const char* closeUp = "s1_guizi1";

    /// Enters the level. In a run's first life, the script's items are in the bar.
    Bench(Session& session, const PuzzleScript& script);

    /// From wherever the player is.
    void openCloseUp();
    /// Ends the engine scene, whatever is under way in it, and comes back.
    void reenter();
    void expectSolved(bool solved);

private:
    Session& session_;
    int level_;
};

}  // namespace sb
