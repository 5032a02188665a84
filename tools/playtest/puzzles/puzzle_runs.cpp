/*
 * Checks that puzzle scripts win, and that the puzzles withstand restarts, other seeds and random
 * play. playPuzzles selects scripts by parts of their paths and gives each a Trial in its own
 * process. A Trial starts with the plain win, goes on to the variants that the script asks for,
 * ends with rough play and stops at the first failure. The lives of a run build their own Bench
 * and take their place in the script from shared memory. The plain win must come first, since it
 * stores the items that restarting runs are compared with.
 */
#include "playtest/puzzles/puzzle_runs.h"

#include <algorithm>
#include <array>

#include "engine/base/strings.h"
#include "playtest/game/monkey.h"
#include "playtest/game/situation.h"
#include "playtest/puzzles/bench.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

// When a win restarts the game besides the script's own restart steps: not at all, after an action
// has settled, or straight after it. The values index the list of names in win, so the two orders
// must agree.
enum class Restarts { WhereWritten, Settled, AtOnce };

/// What is in the bar at the end of a run, in a form that outlives its process.
using Holdings = std::array<char, 1024>;

// copy writes no terminator. The array starts as zeros and takes at most 1023 characters, so it
// stays a valid C string, and equal texts give equal arrays. A longer text is cut.
Holdings holdings() {
    Holdings text{};
    itemsHeld().copy(text.data(), text.size() - 1);
    return text;
}

// A step marked And stays in the same life as the one before it. The last action may be followed
// by a restart too: the next life then finds no steps left and goes straight to the closing
// checks.
bool mayRestartAfter(const Script& steps, int index) {
    if (!steps[index].isAction() || steps[index].is("select")) return false;
    return !steps.hasIndex(index + 1) || steps[index + 1].mark != Step::Mark::And;
}

/// All the runs of one script.
class Trial {
public:
    Trial(PuzzleScript script, const Setup& setup) : script_(std::move(script)), setup_(setup) {}

    bool run() {
        constexpr int randomSeeds = 20;
        List<std::string> proved{"won"};
        if (!win(setup_, Restarts::WhereWritten)) return false;
        if (script_.restartsSettled) {
            if (!win(setup_, Restarts::Settled)) return false;
            if (script_.restartsAtOnce && !win(setup_, Restarts::AtOnce)) return false;
            proved.push_back("restarts");
        }
        if (script_.random) {
            // Starts at 1 because the plain win has already used the setup's own seed: with seed 1
            // this loop plays 2 to 20, which makes 20 in all.
            for (int i = 1; i < randomSeeds; ++i) {
                if (!win(setup_.withSeed(setup_.seed + i), Restarts::WhereWritten)) return false;
            }
            proved.push_back(fmt::format("{} seeds", randomSeeds));
        }
        if (!playRough()) return false;
        fmt::print("{}: {}, rough play\n", script_.name, join(proved, ", "));
        return true;
    }

private:
    bool win(const Setup& setup, Restarts restarts) {
        const char* const kinds[] = {"", ", restarting after each action", ", restarting in mid-animation"};
        const std::string name =
            fmt::format("{} --seed {}{}", script_.name, setup.seed, kinds[static_cast<int>(restarts)]);
        // Of all the runs, just this one takes the extra pictures and stores the final items.
        const bool isFirst = restarts == Restarts::WhereWritten && setup.seed == setup_.seed;
        const bool takesShots = isFirst && setup.wantsShots;
        const Script& steps = script_.steps;
        const Shared<int> next;
        return supervise(name, setup, [&](Session& session) {
            const auto photograph = [&](const char* when) {
                if (takesShots) fmt::print("{}\n", session.screenshot(script_.name + when));
            };
            Bench bench(session, script_);
            bench.openCloseUp();
            // A later life may begin with the puzzle already solved, so the opening check belongs
            // to the first.
            if (session.life == 0) {
                photograph("-before");
                bench.expectSolved(false);
            }
            while (*next < steps.size()) {
                // The index moves on before the step runs. A restart at step 4 thus leaves 5 for
                // the next life; otherwise that life would meet the same restart again, without
                // end.
                const int index = (*next)++;
                if (steps[index].command->kind == Command::Kind::Restart) return Outcome::Restart;
                if (takesShots || !steps[index].is("screenshot")) steps[index].run(session);
                if (restarts == Restarts::WhereWritten || !mayRestartAfter(steps, index)) continue;
                if (restarts == Restarts::Settled) session.player.settle();
                return Outcome::Restart;
            }
            if (script_.completes()) bench.expectSolved(true);
            session.player.settle();
            photograph("-after");
            // A script may end outside its level, and then the items are not compared.
            if (isInLevel(script_.level)) compareHoldings(isFirst, restarts);
            return Outcome::Finished;
        });
    }

    // This runs inside a life, so the first result has to lie in shared memory to reach the
    // processes of later runs. Wins with other seeds neither store nor compare.
    void compareHoldings(bool isFirst, Restarts restarts) {
        if (isFirst) *won_ = holdings();
        if (restarts != Restarts::WhereWritten && holdings() != *won_) {
            fail("the bar ends with \"{}\", but without restarts with \"{}\"", holdings().data(),
                 won_->data());
        }
    }

    /// From the middle of the script, so that the late states of a machine get their share.
    bool playRough() {
        constexpr int acts = 240;
        constexpr int actsBetweenLeaving = 80;
        const Shared<int> done;
        const std::string name = fmt::format("{} --seed {}, rough play", script_.name, setup_.seed);
        return supervise(name, setup_, [&](Session& session) {
            Bench bench(session, script_);
            bench.openCloseUp();
            // Only the first life plays this part, and a restart step ends it early. Of 9 steps it
            // plays the first 4.
            for (int i = 0; session.life == 0 && i < script_.steps.size() / 2; ++i) {
                const Step& step = script_.steps[i];
                if (step.command->kind == Command::Kind::Restart) break;
                if (!step.is("screenshot")) step.run(session);
            }
            // The life is part of the seed, so a restarted game does not get the same taps again:
            // seed 1 gives 1000, then 1001.
            Monkey monkey(session.player, setup_.seed * 1000ull + session.life);
            // Counted before the act, in shared memory, so acts that lead to a restart use up the
            // budget and the run comes to an end.
            while (++*done <= acts) {
                // Brings the monkey back when it has strayed from the close-up. If it has left the
                // level, a new life builds the bench afresh; if it stands at the open view, it
                // walks back to the puzzle.
                if (isInLevel(script_.level) && frontPanelName() != Bench::closeUp) monkey.findView();
                if (!isInLevel(script_.level)) return Outcome::Restart;
                if (isAtOpenView()) bench.openCloseUp();
                monkey.act(frontPanel(), false);
                if (*done % actsBetweenLeaving == 0) bench.reenter();
            }
            session.player.settle();
            return Outcome::Finished;
        });
    }

    PuzzleScript script_;
    const Setup& setup_;
    Shared<Holdings> won_;
};

}  // namespace

bool playPuzzles(const List<std::string>& names, const Setup& setup) {
    setup.requireFreshSaves();
    List<std::string> chosen = puzzleScriptNames(setup);
    // Each name has to fit some script before anything is played, so a misspelt one cannot go
    // unnoticed beside others that fit.
    for (const std::string& name : names) {
        if (std::ranges::none_of(chosen, [&](const std::string& path) { return contains(path, name); })) {
            fail("no puzzle script has \"{}\" in its path", name);
        }
    }
    chosen.removeIf([&](const std::string& path) {
        return !names.empty() &&
               std::ranges::none_of(names, [&](const std::string& name) { return contains(path, name); });
    });

    List<Job> jobs;
    for (const std::string& name : chosen) {
        // The script is read inside the job, so a fault in its file fails that puzzle alone. The
        // name is copied into the job, while the setup is referred to and must outlive the runs.
        jobs.push_back([&setup, name] { return Trial(PuzzleScript::read(setup, name), setup).run(); });
    }
    const int failed = runInParallel(jobs, setup.runsAtATime);
    fmt::print("puzzles: {}/{} passed, {} at a time\n", jobs.size() - failed, jobs.size(), setup.runsAtATime);
    return failed == 0;
}

}  // namespace sb
