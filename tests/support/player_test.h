#pragma once

#include <string>

#include "playtest/player/camera.h"
#include "playtest/player/player.h"
#include "support/engine_test.h"

namespace sb {

/// A running engine with the game's settings, and a player in front of it. A target is the end of a path,
/// such as "lock/click", an object or a point. A gesture that cannot be made throws, which fails the test.
class PlayerTest : public EngineTest {
protected:
    /// The values replace the defaults of those settings.
    explicit PlayerTest(const Settings::Values& changedSettings = {});

    void tap(const Target& target, int times = 1) {
        for (int i = 0; i < times; ++i) player.tap(target);
    }
    void tapAt(Vec2 point) { player.tapAt(point); }
    void hold(const Target& target, double seconds) { player.hold(target, seconds); }
    void drag(const Target& from, const Target& to) { player.drag(from, to); }
    void swipe(const Target& from, Vec2 by) { player.swipe(from, by); }
    void type(const std::string& text) { player.type(text); }
    void settle() { player.settle(); }

    bool isShown(const Target& target) const { return player.isShown(target); }
    bool canReach(const Target& target) const { return player.canReach(target); }
    Object& shown(const Target& target) { return player.find(target); }

    /// Writes <name>.png into the folder that the variable SHOTS names; without it, does nothing.
    void screenshot(const std::string& name);

    Player player{[this] { runFrames(); }};
    Camera camera;
};

}  // namespace sb
