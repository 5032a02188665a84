#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/input_event.h"
#include "playtest/player/target.h"

namespace sb {

/// Plays the running game as a person would: by looking, and by pointer and key events that go through
/// the real hit test. What cannot be done is an `Error` that says why.
///
/// A gesture waits for its target to be shown and uncovered, and returns right after the frame
/// that handles its last event.
class Player {
public:
    /// For how many seconds of game time a player waits for something to happen.
    static constexpr double patience = 6;

    explicit Player(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    void runFrames(int count = 1);
    void wait(double seconds);
    /// Whether the condition came true in time; by default within the player's patience.
    bool waitUntil(const std::function<bool()>& condition, std::optional<double> seconds = {});
    /// Whether what `look` waits for through `waitUntil` holds already: it is not given a frame to come.
    bool holdsAtOnce(const std::function<void()>& look);
    /// Waits until no tween or load has run for a third of a second, but not for what never ends.
    void settle(const std::function<bool()>& orUntil = {});

    /// These two look at once.
    bool isShown(const Target& target) const { return !target.shownMatches().empty(); }
    bool canReach(const Target& target) const;
    /// Waits for the object that the target means.
    Object& find(const Target& target);
    /// Where a tap would land on the target.
    Vec2 aimAt(const Target& target);
    Vec2 centreOf(const Target& target);
    /// If the target lies in a scrolling view, drags that until it is in sight. Aiming does so by itself.
    void bringIntoSight(const Target& target);

    void tap(const Target& target);
    void tapAt(Vec2 point) { tap(point); }
    void hold(const Target& target, double seconds);
    /// Ends on the centre of `to`, which need not take taps.
    void drag(const Target& from, const Target& to, double seconds = 0.4);
    void swipe(const Target& from, Vec2 by, double seconds = 0.2);
    void type(const std::string& text);
    void press(Key key);

    /// The parts of a gesture.
    void pointerDown(const Target& target);
    void pointerTo(Vec2 point, double seconds = 0);
    void pointerUp();
    /// Whether the frame that is running handles the end of a gesture or a key.
    bool isLettingGo() const { return lettingGo_; }

private:
    void send(const InputEvent& event);

    std::function<void()> runFrame_;
    double patience_ = patience;
    Vec2 pointer_;
    bool lettingGo_ = false;
};

}  // namespace sb
