#pragma once

#include "core/time/timers.h"

namespace sb {

/// Lets one tap through and ignores the others for a while.
class ClickLock {
public:
    explicit ClickLock(float seconds = 0.3f) : seconds_(seconds) {}

    /// False while it is held. The lock must be a member of the owner.
    bool take(Entity& owner) {
        if (held_) return false;
        held_ = true;
        timerManager::addTimer(seconds_, {&owner, [this] { held_ = false; }});
        return true;
    }

private:
    float seconds_;
    bool held_ = false;
};

}  // namespace sb
