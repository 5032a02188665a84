/*
 * Plays levels under `supervise`, which may run its function several times, once for each life of
 * the process. Whatever must outlast a life sits in `Shared` storage created beforehand, and each
 * life enters the level again and goes on from there. A run either follows the walkthrough page by
 * page, with optional shuffling, restarts and kills, or lets a monkey tap at random from several
 * depths. `proveLevels` queues many such runs as parallel jobs.
 */
#include "playtest/levels/level_runs.h"

#include <numeric>

#include "core/game/game_manager.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "playtest/game/monkey.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/levels/item_ledger.h"
#include "playtest/levels/killer.h"
#include "playtest/levels/page_player.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

/// As it would be typed, to run it again.
std::string optionsOf(const LevelRun& run, const Setup& setup) {
    // The seed is left out when it is 1, so a line without `--seed` stands for that one.
    std::string text = fmt::format("--level {}", run.level);
    if (run.resume) text += " --resume";
    if (run.shuffleSeed) text += fmt::format(" --shuffle {}", *run.shuffleSeed);
    if (run.killSeed) text += fmt::format(" --kill {}", *run.killSeed);
    if (run.monkeyTaps) text += fmt::format(" --monkey {}", *run.monkeyTaps);
    if (setup.seed != 1) text += fmt::format(" --seed {}", setup.seed);
    return text;
}

// Shared by all lives of one run. `attempt` belongs to the page at `pagesDone` and tells the next
// life which of its steps are already done.
struct Progress {
    int pagesDone = 0;
    Attempt attempt;
    Killer::Tally kills;
    int starts = 0;
};

/// Plays the pages with nothing going wrong, to learn what the player should hold after each.
bool rehearse(const Walkthrough& walkthrough, const List<int>& order, const std::string& name, Setup setup,
              ItemLedger& ledger) {
    // `setup` is a copy, so the run proper keeps the data folder it was given.
    setup.dataFolder.clear();
    return supervise(name + ", before any kill", setup, [&](Session& session) {
        enterLevel(session.player, walkthrough.level);
        // The same order as in the run proper, since what the bar holds after a page depends on
        // the pages played before it.
        for (const int number : order) {
            Attempt attempt;
            PagePlayer(session, walkthrough).play(walkthrough.pages[number - 1], attempt);
            ledger.note(session.player, number);
        }
        return Outcome::Finished;
    });
}

bool playThrough(const Walkthrough& walkthrough, const LevelRun& run, const Setup& setup) {
    // Page numbers count from 1, so three pages give 1, 2, 3, and every use as an index takes one
    // off.
    List<int> order(walkthrough.pages.size());
    std::iota(order.begin(), order.end(), 1);
    if (run.shuffleSeed) order = walkthrough.shuffledOrder(*run.shuffleSeed);

    ItemLedger ledger;
    // Only kills need the ledger. If the level fails even without them, there is nothing to
    // compare with and the run ends here.
    if (run.killSeed && !rehearse(walkthrough, order, optionsOf(run, setup), setup, ledger)) return false;

    const Shared<Progress> progress;
    const bool passed = supervise(optionsOf(run, setup), setup, [&](Session& session) {
        ++progress->starts;
        PagePlayer pages(session, walkthrough);
        const auto photograph = [&](const Page& page, std::string_view when) {
            if (setup.wantsShots)
                session.screenshot(fmt::format("level{:02}/{:02}-{}", run.level, page.number, when));
        };
        pages.onPhoto = [&](const Page& page) { photograph(page, "before"); };
        std::optional<Killer> killer;
        // Made anew in each life, and before the level is entered, because its constructor may
        // already plan a kill that falls while the game is starting.
        if (run.killSeed) killer.emplace(session, pages, *run.killSeed, progress->attempt, progress->kills);

        enterLevel(session.player, run.level);
        // A new life starts at the first page that is not finished, not at the first of the order.
        while (progress->pagesDone < order.size()) {
            const Page& page = walkthrough.pages[order[progress->pagesDone] - 1];
            if (killer) killer->planFor(page);
            pages.play(page, progress->attempt);
            if (killer) ledger.compare(session.player, page.number);
            photograph(page, "done");
            // Cleared only after the comparison and the photograph. If a kill falls during either,
            // the next life takes up the same page with its steps still noted.
            progress->attempt = {};
            ++progress->pagesDone;
            // This also follows the last page, so the checks below run in a life of their own:
            // without kills, 12 pages take 13 starts.
            if (run.resume) return Outcome::Restart;
        }
        // From here on no kill is wanted: the pages are done, and what is left is to see that
        // their marks outlasted every restart.
        if (killer) killer->spare();
        for (const int number : order) {
            if (!isPageMarked(number)) fail("page {} has lost its mark", number);
        }
        if (walkthrough.exit) pages.leaveByExit();
        return Outcome::Finished;
    });

    std::string notes;
    if (run.shuffleSeed) notes += fmt::format("shuffle {}, ", *run.shuffleSeed);
    if (run.killSeed) {
        notes += fmt::format("kill {} ({} kills, {} inside a commit), ", *run.killSeed, progress->kills.all,
                             progress->kills.inCommits);
    }
    if (run.resume) notes += fmt::format("resume ({} starts), ", progress->starts);
    // Against the level's own count, so that what a draft still lacks shows.
    const int count = GameManager::pageCountOf(run.level);
    fmt::print("{}level {}: {}/{} pages{}\n", notes, run.level, progress->pagesDone,
               count > 0 ? count : order.size(), passed ? "" : ", FAILED");
    return passed;
}

/// Sets a monkey loose after so many pages. Whenever it gets out of the level, the game is started again.
bool playAround(const Walkthrough& walkthrough, const std::string& name, int pagesFirst, int taps,
                const Setup& setup) {
    constexpr int tapsBetweenChecks = 200;
    const int level = walkthrough.level;
    const Shared<int> done;
    return supervise(name, setup, [&](Session& session) {
        Player& player = session.player;
        enterLevel(player, level);
        // Later lives find these pages in the saves, so only the first one plays them.
        if (session.life == 0) PagePlayer(session, walkthrough).playUpTo(pagesFirst);

        // Gives each life its own taps, which the same options bring back: seed 1 after 12 pages
        // starts from 1120784, and its second life from 1120785.
        Monkey monkey(player, (setup.seed * 100ull + pagesFirst) * 10007 + session.life);
        while (*done < taps) {
            // The count of taps is shared, so the next life carries on with those that are left.
            if (!isInLevel(level)) return Outcome::Restart;
            const Handle<Object> panel = frontPanel();
            monkey.act(panel ? *panel : hud(), true);
            // Every 200 taps the monkey must find its way back to a view, so that a dead end shows
            // up near the taps that led to it.
            if (++*done % tapsBetweenChecks == 0 && isInLevel(level)) monkey.findView();
        }
        if (isInLevel(level)) monkey.findView();
        // Looking for a view can itself lead out of the level. The next life then has no taps left
        // and goes straight to this last check.
        if (!isInLevel(level)) return Outcome::Restart;
        leaveLevel(player);
        return Outcome::Finished;
    });
}

bool playMonkey(const Walkthrough& walkthrough, const LevelRun& run, const Setup& setup) {
    setup.requireFreshSaves();
    constexpr int rounds = 4;
    Dice chance(setup.seed);
    // One more than there are pages, as starting with none played is a depth too.
    const int depths = walkthrough.pages.size() + 1;
    bool passed = true;
    for (int round = 0; round < rounds && passed; ++round) {
        // Each round draws from its own quarter, so that early and late states both get their
        // turn: 12 pages make 13 depths, cut at 0, 3, 6, 9 and 13.
        const int pagesFirst = chance.range(depths * round / rounds, depths * (round + 1) / rounds);
        // Adding the round before dividing hands out the remainder, so the shares sum to the
        // whole: 10 taps become 2, 2, 3 and 3.
        passed = playAround(walkthrough, optionsOf(run, setup), pagesFirst,
                            (*run.monkeyTaps + round) / rounds, setup);
    }
    fmt::print("seed {}, level {}: {} random taps{}\n", setup.seed, run.level, *run.monkeyTaps,
               passed ? "" : ", FAILED");
    return passed;
}

}  // namespace

// A number of monkey taps decides the kind of run, and shuffling, kills and resuming then have no
// effect.
bool playLevel(const LevelRun& run, const Setup& setup) {
    const Walkthrough walkthrough = Walkthrough::read(setup, run.level);
    return run.monkeyTaps ? playMonkey(walkthrough, run, setup) : playThrough(walkthrough, run, setup);
}

bool proveLevels(List<int> levels, const Setup& setup) {
    setup.requireFreshSaves();
    constexpr int seeds = 5;
    if (levels.empty()) levels = levelsWithWalkthrough(setup);
    List<Job> jobs;
    const auto add = [&](const LevelRun& run, int seed) {
        // The job runs after this call has returned, so it holds its own copies of the run and of
        // the seeded setup.
        jobs.push_back([run, seeded = setup.withSeed(seed)] { return playLevel(run, seeded); });
    };
    for (const int level : levels) {
        add({.level = level}, setup.seed);
        add({.level = level, .resume = true}, setup.seed);
        // With the two runs above, each level gets 17: five seeds, each with a shuffle, a kill run
        // and a monkey. The monkey takes its seed from the setup, as its run has no field for one.
        for (int seed = setup.seed; seed < setup.seed + seeds; ++seed) {
            add({.level = level, .shuffleSeed = seed}, seed);
            add({.level = level, .killSeed = seed}, seed);
            add({.level = level, .monkeyTaps = 5000}, seed);
        }
    }
    const int failed = runInParallel(jobs, setup.runsAtATime);
    fmt::print("levels: {}/{} runs passed, {} at a time\n", jobs.size() - failed, jobs.size(),
               setup.runsAtATime);
    return failed == 0;
}

}  // namespace sb
