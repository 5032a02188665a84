#include "playtest/levels/story_run.h"

#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/levels/page_player.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

void readCasebook(Player& player, int levelsPassed) {
    const List<int> solvedInLevel{4, 7, 10, 13, 13, 14, 16};
    player.tap(hud().find("Button_cases"));
    player.settle();
    for (int number = 1; number <= solvedInLevel.size(); ++number) {
        player.tap(fmt::format("casebook/root/tab{}", number));
        player.settle();
        const bool due = levelsPassed >= solvedInLevel[number - 1];
        if (player.isShown(fmt::format("page{}/finding/reveal", number)) != due) {
            fail("after level {}, case {} {} its culprit", levelsPassed, number, due ? "hides" : "shows");
        }
    }
    goBack(player);
}

}  // namespace

bool playStory(const Setup& setup) {
    setup.requireFreshSaves();
    const List<int> levels = levelsWithWalkthrough(setup);
    const List<int> drafts = draftLevels(setup);
    int last = 0;
    while (levels.contains(last + 1) && !drafts.contains(last + 1)) ++last;
    const Shared<int> levelsPassed;
    const bool passed = supervise("--story", setup, [&](Session& session) {
        Player& player = session.player;
        enterLevel(player, 1);
        for (int level = 1; level <= last; ++level) {
            const Walkthrough walkthrough = Walkthrough::read(setup, level);
            PagePlayer pages(session, walkthrough);
            pages.playUpTo(walkthrough.pages.size());
            const bool endsTheGame = !levels.contains(level + 1);
            if (endsTheGame && player.waitUntil([&] { return player.isShown("the_end"); })) {
                // The true ending covers the level and its HUD: the casebook is read in the level again,
                // entered from the title screen that the ending leads to.
                player.tap("the_end/title_screen");
                enterLevel(player, level);
                readCasebook(player, level);
                *levelsPassed = level;
                break;
            }
            readCasebook(player, level);
            pages.leaveByExit();
            const auto hasArrived = [&] {
                return level < last ? isInLevel(level + 1) : player.isShown("missing");
            };
            if (!player.waitUntil(hasArrived)) fail("the exit of level {} leads nowhere", level);
            *levelsPassed = level;
        }
        return Outcome::Finished;
    });
    fmt::print("story: {}/{} levels in one run{}\n", *levelsPassed, levels.size() - drafts.size(),
               passed ? "" : ", FAILED");
    return passed;
}

}  // namespace sb
