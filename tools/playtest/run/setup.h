#pragma once

#include <string>

#include "app/command_line.h"
#include "engine/base/error.h"
#include "engine/device/language.h"

namespace sb {

/// How the game is started for a run, and where the tool finds and leaves things.
struct Setup {
    List<std::string> resourceRoots;
    std::string assetsFolder;
    std::string dataFolder;  ///< A temporary one when empty.
    std::string shotsFolder;
    bool wantsShots = false;  ///< Also those that no script asks for.
    Language language = Language::English;
    int seed = 1;
    WindowSize size;
    bool verbose = false;
    bool audible = false;  ///< Sounds are really loaded and played.
    int runsAtATime = 1;   ///< For a task of several runs.
    /// Draft levels to play: for a player they are missing, as the bake leaves them.
    List<int> drafts;

    /// For a task of several runs, which would otherwise meet each other's saves.
    void requireFreshSaves() const {
        if (!dataFolder.empty()) fail("--data-dir goes only with a task of one run");
    }
    Setup withSeed(int other) const {
        Setup copy = *this;
        copy.seed = other;
        return copy;
    }
};

}  // namespace sb
