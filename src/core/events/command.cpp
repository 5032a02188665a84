/*
 * Keeps the state of command runs and joins two commands into one. Copies of a CommandRun share
 * one State, so any copy can report or end the run; end empties that state, which makes later
 * reports do nothing. A zip gives each command a run of its own, and both feed a shared Pairing
 * that reports to the whole.
 */
#include "core/events/command.h"

#include <array>
#include <exception>
#include <utility>

namespace sb {
namespace {

/// The two sides of a zip.
struct Pairing {
    struct Side {
        int unpairedSteps = 0;
        bool completed = false;
    };

    // If the left side steps twice and the right once, the whole steps once and the left keeps one
    // unpaired step. Should the left then complete, the whole waits for one more step from the
    // right.
    void advance() {
        if (sides[0].unpairedSteps > 0 && sides[1].unpairedSteps > 0) {
            for (Side& side : sides) --side.unpairedSteps;
            whole.step();
        }
        for (const Side& side : sides) {
            if (side.completed && side.unpairedSteps == 0) whole.complete();
        }
    }

    CommandRun whole;
    std::array<Side, 2> sides;
};

CommandRun runOfSide(const std::shared_ptr<Pairing>& pairing, int side) {
    return CommandRun({.step =
                           [=] {
                               ++pairing->sides[side].unpairedSteps;
                               pairing->advance();
                           },
                       .complete =
                           [=] {
                               pairing->sides[side].completed = true;
                               pairing->advance();
                           },
                       .fail = [=](const std::string& error) { pairing->whole.fail(error); }});
}

}  // namespace

CommandRun::CommandRun(CommandObserver observer)
    : state_(std::make_shared<State>(State{std::move(observer)})) {}

// The local copy of the pointer keeps the state alive if the release destroys this run. The
// release comes before the observer hears of the end.
CommandObserver CommandRun::end() const {
    const std::shared_ptr<State> state = state_;
    state->ended = true;
    CommandObserver observer = std::exchange(state->observer, {});
    if (const auto release = std::exchange(state->release, {})) release();
    return observer;
}

// Calls a copy, because the callee may end the run and so empty the observer.
void CommandRun::step() const {
    if (const auto tell = state_->observer.step) tell();
}

void CommandRun::complete() const {
    if (const auto tell = end().complete) tell();
}

void CommandRun::fail(const std::string& error) const {
    if (const auto tell = end().fail) tell(error);
}

void CommandRun::cancel() const {
    if (const auto tell = end().cancelled) tell();
}

// Keeps one release, the latest. On a run that has already ended it is called at once.
void CommandRun::onEnd(std::function<void()> release) const {
    if (ended()) return release();
    state_->release = std::move(release);
}

void startCommand(const Command& command, const CommandRun& run) {
    try {
        command(run);
    } catch (const std::exception& error) {
        run.fail(error.what());
    }
}

Command zipCommands(Command first, Command second) {
    return [first = std::move(first), second = std::move(second)](const CommandRun& whole) {
        const auto pairing = std::make_shared<Pairing>(Pairing{whole});
        const CommandRun left = runOfSide(pairing, 0);
        const CommandRun right = runOfSide(pairing, 1);
        startCommand(first, left);
        startCommand(second, right);
        // Runs at once if a side ended the whole while starting. It also breaks the ownership
        // cycle from the whole through both sides and the pairing back to the whole.
        whole.onEnd([=] {
            left.cancel();
            right.cancel();
        });
    };
}

}  // namespace sb
