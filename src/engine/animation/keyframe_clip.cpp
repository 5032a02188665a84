#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/base/clock.h"

namespace sb {

/// Plays its clip from the start whenever it is shown.
class KeyframeClip final : public Component, public AnimationClip {
public:
    void check(ContentReport& content) const override { report(content); }

private:
    void onEnable() override {
        time_ = 0;
        playing_ = true;
        show(0);
    }

    void onFrame() override {
        if (!playing_) return;
        const double before = std::exchange(time_, time_ + gameClock().frameTime());
        // Settled first: the end may hide and show this object, which starts the clip again.
        playing_ = !isOverAt(time_);
        play(before, time_);
    }

    double time_ = 0;
    bool playing_ = false;
};

SB_COMPONENT(KeyframeClip);

}  // namespace sb
