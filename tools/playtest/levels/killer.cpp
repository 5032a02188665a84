#include "playtest/levels/killer.h"

#include <algorithm>

#include "playtest/game/situation.h"
#include "playtest/run/commit_kill.h"
#include "playtest/run/supervisor.h"

namespace sb {

Killer::Killer(Session& session, PagePlayer& pages, int seed, Attempt& attempt, Tally& tally)
    : session_(session), dice_(seed * 7919ull + session.life), attempt_(attempt), tally_(tally) {
    watch(pages);
    if (dice_.range(0, 6) != 0) return;
    // A start's first commit is the one that recovers from the last kill.
    if (dice_.range(0, 2)) {
        killInCommit();
    } else {
        killAfter(dice_.range(0, 150));
    }
}

void Killer::watch(PagePlayer& pages) {
    pages.beforeStep = [this](int index) { beforeStep(index); };
    pages.afterStep = [this](int index) { afterStep(index); };
}

void Killer::planFor(const Page& page) {
    planFor(page, dice_.range(0, 3) != 0);
}

void Killer::planFor(const Page& page, bool doomed) {
    page_ = page.number;
    const int last = page.steps.size() - 1;
    doomedStep_ = !doomed ? -1 : dice_.range(0, 2) ? last : dice_.range(0, last);
}

void Killer::spare() {
    session_.beforeFrame = {};
    spareCommits();
}

void Killer::beforeStep(int index) {
    stepUnderWay_ = index;
    markedBeforeStep_ = page_ != 0 && isPageMarked(page_);
    // The commit of the tap itself, or else a later one.
    if (index == doomedStep_ && commitHasItsTurn() && dice_.range(0, 3) != 0) killInCommit();
}

void Killer::afterStep(int index) {
    stepUnderWay_ = -1;
    if (index == doomedStep_) killAfter(dice_.range(0, dice_.range(0, 2) ? 8 : 45));
}

void Killer::killAfter(int frames) {
    session_.beforeFrame = [this, frames]() mutable {
        if (frames-- != 0) return;
        if (commitHasItsTurn()) return killInCommit();
        ++tally_.all;
        killThisProcess();
    };
}

void Killer::killInCommit() {
    killInNextCommit(dice_.range(0, stepsOfLargeCommit), [this](bool saved) {
        // The step never returns, so its being done is noted here: at the release that ends it, or at the
        // commit that marks its page while the pointer is still down, as the last pane of a stroke does.
        const bool marksPage = page_ != 0 && !markedBeforeStep_ && isPageMarked(page_);
        if (saved && (session_.player.isLettingGo() || marksPage))
            attempt_.stepsDone = std::max(attempt_.stepsDone, stepUnderWay_ + 1);
        ++tally_.all;
        ++tally_.inCommits;
    });
}

}  // namespace sb
