/*
 * Runs the measurement that the first argument names, and turns an exception into one line on
 * stderr and exit code 1.
 */
#include <map>

#include "app/start_up.h"
#include "play/figures.h"

int main(int count, char** words) {
    using namespace sb;
    // As the game does, since the peak of memory is measured.
    allocateFromOneHeap();
    const std::map<std::string, void (*)(const Setup&)> measures{{"openings", measureOpenings},
                                                                 {"level-changes", measureLevelChanges},
                                                                 {"saves", measureSaves},
                                                                 {"walkthroughs", measureWalkthroughs}};
    try {
        // The count comes first, as `words[1]` is null without an argument and must not become a
        // string key.
        if (count < 2 || !measures.contains(words[1]))
            fail("say openings, level-changes, saves or walkthroughs, in the project's root folder");
        // The assets are looked up from the working folder, while the other two folders lie beside
        // the executable.
        measures.at(words[1])({.resourceRoots = {besideExecutable("resources")},
                               .assetsFolder = "assets",
                               .shotsFolder = besideExecutable("shots")});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench_play: {}\n", error.what());
        return 1;
    }
}
