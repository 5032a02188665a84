#include "playtest/levels/page_player.h"

#include <algorithm>
#include <utility>

#include "core/save/comma_list.h"
#include "playtest/game/moves.h"
#include "playtest/game/situation.h"
#include "playtest/levels/route.h"

namespace sb {
namespace {

/// How often the steps before an "until" are played before the page fails.
constexpr int roundsUntil = 20;

/// The last of the steps that "and" joins to this one.
int lastJoinedTo(const Script& steps, int index) {
    while (steps.hasIndex(index + 1) && steps[index + 1].mark == Step::Mark::And) ++index;
    return index;
}

void go(Session& session, const Arguments& given) {
    const int level = currentLevel();
    const bool listed = levelsWithWalkthrough(session.setup).contains(level);
    walkTo(session, given.text(0), level,
           listed ? Walkthrough::read(session.setup, level).ways : List<Way>());
}

void pages(Session& session, const Arguments& given) {
    PagePlayer(session, Walkthrough::read(session.setup, currentLevel())).playUpTo(given.integer(0));
}

const AddCommands added{
    {"go PANEL", Command::Kind::Action, go},
    {"pages LAST", Command::Kind::Action, pages},
    {"photo", Command::Kind::Passive, [](Session&, const Arguments&) {}},
};

}  // namespace

void PagePlayer::play(const Page& page, Attempt& attempt) {
    Player& player = session_.player;
    const auto isMarked = [&] { return isPageMarked(page.number); };
    try {
        calmDown(player);
        if (!attempt.begun && !page.steps.empty() && isMarked()) fail("it is marked before it is played");
        // A dialogue that a kill cut off has come again, and has just been read.
        if (attempt.begun && page.steps.hasIndex(attempt.stepsDone) &&
            page.steps[attempt.stepsDone].is("talk"))
            ++attempt.stepsDone;
        const bool finished = attempt.begun && attempt.stepsDone == page.steps.size() && isMarked();
        attempt.begun = true;
        if (!finished) playSteps(page, attempt);
        session_.hurried = false;

        for (int rounds = 0; calmDown(player), !isMarked(); ++rounds) {
            const bool goesOn = player.waitUntil([&] { return isMarked() || openDialogue(); });
            if (!goesOn || rounds > 20) fail("it is not marked after its steps");
        }
    } catch (const Error& error) {
        fail("{}: page {}: {}", page.place, page.number, error.what());
    }
}

void PagePlayer::playUpTo(int lastPage) {
    for (const Page& page : walkthrough_.pages) {
        Attempt attempt;
        if (page.number <= lastPage && !isPageMarked(page.number)) play(page, attempt);
    }
}

void PagePlayer::leaveByExit() {
    if (!walkthrough_.exit) fail("level {} has no exit yet", walkthrough_.level);
    const Page& exit = *walkthrough_.exit;
    const auto passed = [&] { return hasPassed(walkthrough_.level); };
    try {
        if (passed() && !exit.steps.empty()) fail("the level is passed before its exit is taken");
        if (!passed()) walkTo(session_, exit.where, walkthrough_.level, walkthrough_.ways);
        for (const Step& step : exit.steps) {
            getReadyFor(step);
            step.run(session_);
        }
        // Not `calmDown`: the run ends here, before the next level loads.
        while (session_.player.waitUntil([&] { return passed() || openDialogue(); }) && !passed()) {
            talkThrough(session_.player);
        }
        if (!passed()) fail("it does not pass the level");
    } catch (const Error& error) {
        fail("{}: the exit: {}", exit.place, error.what());
    }
}

void PagePlayer::takeKeepsake() {
    if (!walkthrough_.keepsake) fail("level {} has no keepsake", walkthrough_.level);
    const Page& keepsake = *walkthrough_.keepsake;
    const auto found = [] { return commaList::entriesOfPreference("allclpItems").size(); };
    const int had = found();
    try {
        calmDown(session_.player);
        walkTo(session_, keepsake.where, walkthrough_.level, walkthrough_.ways);
        for (const Step& step : keepsake.steps) {
            getReadyFor(step);
            step.run(session_);
        }
        calmDown(session_.player);
        if (found() == had) fail("no collectible is found");
    } catch (const Error& error) {
        fail("{}: the keepsake: {}", keepsake.place, error.what());
    }
}

void PagePlayer::playSteps(const Page& page, Attempt& attempt) {
    walkTo(session_, page.where, walkthrough_.level, walkthrough_.ways);
    if (!page.steps.empty() && !page.steps[0].targets().empty()) {
        session_.player.bringIntoSight(page.steps[0].targets()[0]);
    }
    const auto isPhoto = [](const Step& step) { return step.is("photo"); };
    if (onPhoto && std::ranges::none_of(page.steps, isPhoto)) onPhoto(page);

    for (int i = 0; i < page.steps.size(); ++i) {
        const int last = lastJoinedTo(page.steps, i);
        if (page.steps[last].until) {
            playUntil(page, i, last, attempt);
            i = last;
        } else if (i >= attempt.stepsDone || leadsIntoUndone(page, i, attempt) ||
                   worthRepeating(page, page.steps[i])) {
            playStep(page, i, attempt);
        }
    }
}

void PagePlayer::playStep(const Page& page, int index, Attempt& attempt) {
    const Step& step = page.steps[index];
    getReadyFor(step);
    if (beforeStep) beforeStep(index);
    step.run(session_);
    attempt.stepsDone = std::max(attempt.stepsDone, index + 1);
    if (onPhoto && step.is("photo")) onPhoto(page);
    if (afterStep) afterStep(index);
}

/// Whatever came before a kill, the board shows or the game has saved how far these steps have come.
void PagePlayer::playUntil(const Page& page, int first, int last, Attempt& attempt) {
    const Step& goal = *page.steps[last].until;
    // Once the page is marked, a goal that comes before the kill's place may be long past: an item that was
    // picked up and then used, or a board that a run brought back after the kill has won and put away.
    const auto past = [&] { return last < attempt.stepsDone && isPageMarked(page.number); };
    for (int round = 0; !holds(goal, round > 0) && !past(); ++round) {
        if (round == roundsUntil) {
            fail("{}: {}: it is not so after the steps were played {} times", goal.place, goal.text,
                 roundsUntil);
        }
        for (int index = first; index <= last; ++index) playStep(page, index, attempt);
    }
    attempt.stepsDone = std::max(attempt.stepsDone, last + 1);
}

/// Before the steps it is read at once, and after them it is given the time that an expectation has.
bool PagePlayer::holds(const Step& goal, bool patiently) {
    Player& player = session_.player;
    if (!session_.hurried) calmDown(player);
    const auto holdsNow = [&] {
        // Hurried, so that the look itself runs no frame, whose error would read as a "no".
        const bool hurried = std::exchange(session_.hurried, true);
        const bool holds = player.holdsAtOnce([&] { goal.run(session_); });
        session_.hurried = hurried;
        return holds;
    };
    return patiently ? player.waitUntil(holdsNow) : holdsNow();
}

/// A step that the next one joins with "and" is done again when a kill came between them, since what it
/// left behind, such as an open viewer, may not have been saved.
bool PagePlayer::leadsIntoUndone(const Page& page, int index, const Attempt& attempt) {
    return index + 1 >= attempt.stepsDone && page.steps.hasIndex(index + 1) &&
           page.steps[index + 1].mark == Step::Mark::And && !isPageMarked(page.number);
}

bool PagePlayer::worthRepeating(const Page& page, const Step& step) {
    if (!session_.hurried) calmDown(session_.player);
    if (isPageMarked(page.number) || step.mark == Step::Mark::Once) return false;
    if (step.mark == Step::Mark::Again) return true;
    if (step.is("use") || step.is("talk") || step.is("expect")) return false;
    if (step.is("select") || step.is("look")) return static_cast<bool>(slotOf(step.arguments.text(0)));
    if (step.is("choose")) return static_cast<bool>(openChoice());
    if (step.is("back")) return !isAtOpenView();
    const List<Target> targets = step.targets();
    if (!targets.empty()) session_.player.bringIntoSight(targets[0]);
    return targets.empty() || targets[0].point() || session_.player.canReach(targets[0]);
}

void PagePlayer::getReadyFor(const Step& step) {
    if (!session_.hurried && !step.is("talk") && !step.is("wait")) calmDown(session_.player);
}

}  // namespace sb
