#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace sb {

/// Time as the game sees it. It moves only when the engine is told that time has passed, so a test
/// or a playtest runs as fast as it can.
class Clock : public Service<Clock> {
public:
    static constexpr float fixedStep = 0.02f;
    /// A stall counts for no more game time than this.
    static constexpr float longestFrame = 1.0f / 3;
    /// Frame times that should add up to a duration may fall short of it by this much rounding.
    static constexpr double slack = 1e-5;

    explicit Clock(std::int64_t unixSecondsAtStart = 0) : started_(unixSecondsAtStart) {}

    /// Game time in seconds; inside a fixed step, the time of that step.
    double now() const { return inFixedStep_ ? fixedTime() : now_; }
    /// Game time since the previous frame.
    float frameTime() const { return frameTime_; }
    /// Seconds since the start, stalls included.
    double realTime() const { return realTime_; }
    /// The device's clock.
    std::int64_t unixSeconds() const { return started_ + static_cast<std::int64_t>(realTime_); }
    std::int64_t frame() const { return frame_; }

    int framesPerSecond() const { return framesPerSecond_; }
    void setFramesPerSecond(int rate) { framesPerSecond_ = rate > 0 ? rate : 1; }

    void beginFrame(double elapsedSeconds) {
        ++frame_;
        realTime_ += elapsedSeconds;
        frameTime_ = elapsedSeconds < longestFrame ? static_cast<float>(elapsedSeconds) : longestFrame;
        now_ += frameTime_;
    }

    /// Enters the next fixed step that this frame owes; false when there is none left.
    bool nextFixedStep() {
        inFixedStep_ = fixedTime() + fixedStep <= now_;
        fixedSteps_ += inFixedStep_;
        return inFixedStep_;
    }

private:
    double fixedTime() const { return static_cast<double>(fixedSteps_) * fixedStep; }

    std::int64_t started_;
    std::int64_t frame_ = 0;
    std::int64_t fixedSteps_ = 0;
    double now_ = 0;
    double realTime_ = 0;
    float frameTime_ = 0;
    int framesPerSecond_ = 30;
    bool inFixedStep_ = false;
};

inline Clock& gameClock() {
    return Clock::current();
}

}  // namespace sb
