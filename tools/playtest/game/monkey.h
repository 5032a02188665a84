#pragma once

#include "engine/base/random.h"
#include "engine/ui/stacking.h"
#include "playtest/player/player.h"

namespace sb {

/// Plays without sense or patience.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player_(player), dice_(seed) {}

    /// One tap, drag or use of an item: mostly on something inside `focus`, or else anywhere on the canvas.
    /// With `strays` off it keeps to the focus and to the items.
    void act(const Object& focus, bool strays);
    /// Closes whatever is open, as someone who is lost would. An `Error` if that never leads to a view.
    void findView();
    /// The same, from anywhere to the title screen, the office or a button that quits.
    void findHub();
    /// Any of the things that a tap can hit, small and large ones alike.
    const Object& somethingInReach();

private:
    void tryToGetOut();
    Vec2 pointIn(const Rect& box);
    Vec2 pointOnSomethingIn(const Object& top);

    Player& player_;
    Dice dice_;
    Stacking stacking_;
};

}  // namespace sb
