/*
 * Taps at random through the game's screens to see whether anything logs an error or crashes.
 * screenRoam's work is split into two supervised runs, one on fresh saves and one after level 1
 * has been played. The taps are counted in shared memory, so restarts do not begin the count
 * again, and between batches the monkey returns to the hub.
 */
#include "playtest/screens/screen_runs.h"

#include "core/panels/panel_manager.h"
#include "engine/device/device.h"
#include "playtest/game/monkey.h"
#include "playtest/game/moves.h"
#include "playtest/levels/page_player.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

constexpr int tapsBetweenChecks = 60;
constexpr int tapsInOneLife = 10 * tapsBetweenChecks;

/// Those that take a server, another setting or the end of the game to come up by themselves.
const List<std::string> rarePanels{
    "Prefabs/public/isPassGame", "Prefabs/public/PJPanel",       "Prefabs/public/upDataPanel",
    "Prefabs/public/adTip",      "Prefabs/public/moreGamePanel", "Prefabs/public/gotoChina",
    "ui/services/star_rating",   "ui/services/ad_break",         "ui/services/more_games_sliding",
    "ui/endings/credits",
};

bool roam(int taps, bool afterFirstLevel, const std::string& name, const Setup& setup) {
    const Shared<int> done;
    return supervise(name, setup, [&](Session& session) {
        // Keeps the two runs and their lives apart: with seed 1, the first run starts from 20014
        // and the second from 30021.
        Monkey monkey(session.player, (setup.seed * 2ull + afterFirstLevel) * 10007 + session.life);
        // The first life just plays the level and leaves by its exit. The taps begin in the next
        // life, on the saves it left.
        if (afterFirstLevel && session.life == 0) {
            const Walkthrough walkthrough = Walkthrough::read(setup, 1);
            enterLevel(session.player, 1);
            PagePlayer pages(session, walkthrough);
            pages.playUpTo(walkthrough.pages.size());
            pages.leaveByExit();
            return Outcome::Restart;
        }
        while (*done < taps) {
            monkey.act(monkey.somethingInReach(), true);
            if (++*done % tapsBetweenChecks != 0) continue;
            monkey.findHub();
            // A new life starts after 600 taps, or earlier if the game has asked to quit.
            if (*done % tapsInOneLife == 0 || device().quitRequested()) return Outcome::Restart;
            const int turn = *done / tapsBetweenChecks;
            // Every third batch opens a rare panel, unless a restart falls there: with seed 1, the
            // one at index 2 after 180 taps and at index 3 after 360.
            if (turn % 3 == 0)
                PanelManager::openOnLayer(rarePanels[(turn / 3 + setup.seed) % rarePanels.size()], layer::ui);
        }
        monkey.findHub();
        return Outcome::Finished;
    });
}

}  // namespace

bool roamScreens(int taps, const Setup& setup) {
    setup.requireFreshSaves();
    const std::string name = fmt::format("--screens {} --seed {}", taps, setup.seed);
    // The second half takes the odd tap, so 101 splits into 50 and 51. It is not played if the
    // first half fails.
    const bool passed = roam(taps / 2, false, name, setup) && roam(taps - taps / 2, true, name, setup);
    fmt::print("seed {}, screens: {} random taps{}\n", setup.seed, taps, passed ? "" : ", FAILED");
    return passed;
}

}  // namespace sb
