#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "playtest/player/camera.h"
#include "playtest/player/player.h"
#include "playtest/run/setup.h"

namespace sb {

/// One life of the game's process, with a player in front of it. A frame that logs an error throws it.
class Session {
public:
    /// `life` counts the starts of one run from 0, so that chance differs between them.
    Session(const Setup& setup, int life);

    /// Ends the game as closing its window does.
    void quit();
    /// Returns the file's path.
    std::string screenshot(const std::string& name);
    void throwLoggedErrors();

    const Setup& setup;
    const int life;
    Player player{[this] { runFrame(); }};
    Camera camera;
    List<std::string> soundsHeard;  ///< Since the last action began.
    bool hurried = false;           ///< Actions do not wait for the screen to settle.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    void hear(const log::Entry& entry);
    void runFrame();

    std::set<std::string> warnings_;
    List<std::string> errors_;
    log::Listener listener_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace sb
