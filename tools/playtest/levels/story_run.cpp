#include "playtest/levels/story_run.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/save/comma_list.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/levels/killer.h"
#include "playtest/levels/page_player.h"
#include "playtest/run/supervisor.h"
#include "screens/achievements/achievement_flags.h"
#include "screens/cases/cases.h"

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

/// Each level's collectible, in the order of the levels.
const List<std::string> collectibles{
    "postcard", "mitten",    "recipe", "thimble", "stamp", "spectacles", "seeds",          "waltz",
    "tin_boat", "bank_book", "ribbon", "whistle", "medal", "compass",    "pressed_flower", "last_letter"};
/// The level that sets each flag of the HUD's list.
const List<int> flagLevels{1, 4, 7, 10, 12, 15, 16};

/// What a player who has played it all should hold, read from the save in a new start of the game at its
/// title screen. Names all that is missing.
void checkWholeVoyage(Player& player) {
    if (!player.waitUntil([] { return scenes().currentName() == "home"; }) || !player.isShown("start_btn"))
        fail("after the true ending, a new start does not show the title screen");
    List<std::string> missing;
    if (GameManager::GetIsPassOver() != 1) missing.push_back("the game is not marked passed");
    for (int page = 1; page <= showXiongShou::pageCount; ++page) {
        for (const std::string& clue : showXiongShou::cluesOf(page)) {
            if (!GameManager::GetEventIsOk(clue))
                missing.push_back(fmt::format("case {}'s clue {}", page, clue));
        }
    }
    const std::string found = prefs().getString("allclpItems");
    for (int level = 1; level <= collectibles.size(); ++level) {
        const std::string& collectible = collectibles[level - 1];
        if (!commaList::has(found, collectible))
            missing.push_back(fmt::format("level {}'s collectible {}", level, collectible));
        // Earned is 1 until the list has shown it, and 2 after.
        const int achievement = prefs().getInt(fmt::format("cj{}", level - 1));
        if (achievement != 1 && achievement != 2)
            missing.push_back(fmt::format("level {}'s achievement {}", level, level - 1));
    }
    for (int flag = 0; flag < flagLevels.size(); ++flag) {
        if (!WRText::GetInfo(flag))
            missing.push_back(fmt::format("the HUD's flag {} of level {}", flag, flagLevels[flag]));
    }
    if (!commaList::has(prefs().getString("EndEventKey"), "eight_bells"))
        missing.push_back("the ending eight_bells in the gallery");
    if (!missing.empty()) fail("at the end of the voyage, missing: {}", join(missing, ", "));
}

/// Where the run stands, for every life of the game to take up.
struct Voyage {
    int step = 0;  ///< In the order of the levels.
    int pagesDone = 0;
    Attempt attempt;
    Killer::Tally kills;
    int starts = 0;
    int levelsPassed = 0;
    bool keepsakeTaken = false;
    bool ended = false;
};

/// As it would be typed, to run it again.
std::string optionsOf(const LevelRun& run, const Setup& setup) {
    std::string text = "--story";
    if (run.resume) text += " --resume";
    if (run.shuffleSeed) text += fmt::format(" --shuffle {}", *run.shuffleSeed);
    if (run.killSeed) text += fmt::format(" --kill {}", *run.killSeed);
    if (setup.seed != 1) text += fmt::format(" --seed {}", setup.seed);
    return text;
}

}  // namespace

bool playStory(const LevelRun& run, const Setup& setup) {
    setup.requireFreshSaves();
    const List<int> levels = levelsWithWalkthrough(setup);
    const List<int> drafts = draftLevels(setup);
    int last = 0;
    while (levels.contains(last + 1) && !drafts.contains(last + 1)) ++last;
    const bool endsTheGame = last > 0 && !levels.contains(last + 1);
    List<int> order;
    for (int level = 1; level <= last; ++level) order.push_back(level);
    if (run.shuffleSeed) Dice(*run.shuffleSeed).shuffle(order);

    const Shared<Voyage> voyage;
    const bool passed = supervise(optionsOf(run, setup), setup, [&](Session& session) {
        Player& player = session.player;
        ++voyage->starts;
        if (voyage->ended) {
            checkWholeVoyage(player);
            return Outcome::Finished;
        }
        // A new start goes into the level under way from the title screen. Within one life, each level is
        // entered by the exit of the one before, or in a shuffled order through the level browser.
        enterLevel(player, order[voyage->step]);
        std::optional<Walkthrough> walkthrough;
        std::optional<PagePlayer> pages;
        std::optional<Killer> killer;
        for (;;) {
            const int level = order[voyage->step];
            walkthrough.emplace(Walkthrough::read(setup, level));
            pages.emplace(session, *walkthrough);
            if (run.killSeed && killer) killer->watch(*pages);
            if (run.killSeed && !killer)
                killer.emplace(session, *pages, *run.killSeed, voyage->attempt, voyage->kills);

            const int pageCount = walkthrough->pages.size();
            // One page of each level, picked by the seed, is where a kill is due.
            const int doomed = run.killSeed ? Dice(*run.killSeed * 131ull + level).range(0, pageCount) : -1;
            const bool endsTheGameHere = endsTheGame && level == last;
            // The collectible is taken as soon as it can be, on a way of its own and with no kill due.
            const auto takeKeepsakeWhenDue = [&] {
                const auto isDone = [&](int page) { return page <= voyage->pagesDone; };
                if (voyage->keepsakeTaken || !walkthrough->keepsake) return;
                if (!std::ranges::all_of(walkthrough->keepsake->needs, isDone)) return;
                if (killer) killer->spare();
                pages->takeKeepsake();
                voyage->keepsakeTaken = true;
            };
            while (voyage->pagesDone < pageCount) {
                takeKeepsakeWhenDue();
                const Page& page = walkthrough->pages[voyage->pagesDone];
                const bool showsTheEnding = endsTheGameHere && voyage->pagesDone == pageCount - 1;
                // The true ending is seen only once, so nothing cuts it short.
                if (killer && showsTheEnding) killer->spare();
                if (killer && !showsTheEnding) killer->planFor(page, voyage->pagesDone == doomed);
                pages->play(page, voyage->attempt);
                voyage->attempt = {};
                ++voyage->pagesDone;
                if (run.resume && !showsTheEnding) return Outcome::Restart;
            }
            if (killer) killer->spare();
            takeKeepsakeWhenDue();

            // In a shuffled order, the cases are read only at the end, from the save: they depend on the
            // order.
            if (endsTheGameHere) {
                if (!player.waitUntil([&] { return player.isShown("the_end"); }))
                    fail("level {} ends without the true ending", level);
                player.tap("the_end/title_screen");
                if (!player.waitUntil([] { return scenes().currentName() == "home"; }))
                    fail("the true ending does not lead to the title screen");
                // The true ending covers the level and its HUD: the casebook is read in the level again.
                if (!run.shuffleSeed) {
                    enterLevel(player, level);
                    readCasebook(player, level);
                }
            } else {
                if (!run.shuffleSeed) readCasebook(player, level);
                pages->leaveByExit();
                const auto hasArrived = [&] {
                    return level < last ? isInLevel(level + 1) : player.isShown("missing");
                };
                if (!player.waitUntil(hasArrived)) fail("the exit of level {} leads nowhere", level);
            }
            ++voyage->levelsPassed;
            if (voyage->levelsPassed == order.size()) {
                if (!endsTheGame) return Outcome::Finished;
                // What is held at the end is read from the save, in a new start.
                voyage->ended = true;
                return Outcome::Restart;
            }
            ++voyage->step;
            voyage->pagesDone = 0;
            voyage->keepsakeTaken = false;
            if (run.shuffleSeed) {
                if (!endsTheGameHere) {
                    calmDown(player);
                    leaveLevel(player);
                }
                enterLevel(player, order[voyage->step]);
            }
        }
    });
    std::string notes;
    if (run.shuffleSeed) {
        List<std::string> names;
        for (const int level : order) names.push_back(std::to_string(level));
        notes += fmt::format(" in the order {}", join(names, " "));
    }
    if (run.killSeed)
        notes += fmt::format(", {} kills ({} inside a commit)", voyage->kills.all, voyage->kills.inCommits);
    if (run.resume || run.killSeed) notes += fmt::format(", {} starts", voyage->starts);
    fmt::print("story: {}/{} levels in one run{}{}\n", voyage->levelsPassed, levels.size() - drafts.size(),
               notes, passed ? "" : ", FAILED");
    return passed;
}

}  // namespace sb
