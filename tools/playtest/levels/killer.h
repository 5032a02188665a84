#pragma once

#include "engine/base/random.h"
#include "playtest/levels/page_player.h"

namespace sb {

/// Picks the moment at which one life of the process ends: at or soon after an action, while its outcome is
/// under way. Kills inside a commit and between two frames take turns.
class Killer {
public:
    /// Of all lives of a run.
    struct Tally {
        int all = 0;
        int inCommits = 0;
    };

    Killer(Session& session, PagePlayer& pages, int seed, Attempt& attempt, Tally& tally);

    void planFor(const Page& page);
    /// For a page that must see a kill, or none.
    void planFor(const Page& page, bool doomed);
    /// Follows the steps of another walkthrough's pages.
    void watch(PagePlayer& pages);
    void spare();

private:
    void beforeStep(int index);
    void afterStep(int index);
    void killAfter(int frames);
    void killInCommit();
    bool commitHasItsTurn() const { return tally_.all % 2 == 0; }

    Session& session_;
    Dice dice_;
    Attempt& attempt_;
    Tally& tally_;
    int doomedStep_ = -1;
    int stepUnderWay_ = -1;
    int page_ = 0;
    bool markedBeforeStep_ = false;
};

}  // namespace sb
