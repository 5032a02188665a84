#pragma once

#include "playtest/levels/walkthrough.h"

namespace sb {

/// How far a page had come when the game was killed.
struct Attempt {
    bool begun = false;
    int stepsDone = 0;
};

/// Plays the pages of a walkthrough in a level that has been entered.
class PagePlayer {
public:
    PagePlayer(Session& session, const Walkthrough& walkthrough)
        : session_(session), walkthrough_(walkthrough) {}

    /// Takes up the attempt where it was cut off, and keeps it up to date.
    void play(const Page& page, Attempt& attempt);
    /// In order, those that are not marked yet.
    void playUpTo(int lastPage);
    /// Fails for a draft that has no exit yet.
    void leaveByExit();
    /// Fails unless it gives a collectible that was not had.
    void takeKeepsake();

    /// Called at the moment that a page's hint picture shows.
    std::function<void(const Page&)> onPhoto;
    std::function<void(int index)> beforeStep;
    std::function<void(int index)> afterStep;

private:
    void playSteps(const Page& page, Attempt& attempt);
    void playStep(const Page& page, int index, Attempt& attempt);
    /// Plays the steps from `first` to `last`, which ends in "until", for as long as that does not hold.
    void playUntil(const Page& page, int first, int last, Attempt& attempt);
    bool holds(const Step& goal, bool patiently);
    bool leadsIntoUndone(const Page& page, int index, const Attempt& attempt);
    bool worthRepeating(const Page& page, const Step& step);
    void getReadyFor(const Step& step);

    Session& session_;
    const Walkthrough& walkthrough_;
};

}  // namespace sb
