#include "core/time/timers.h"

#include "support/game_test.h"

namespace sb {
namespace {

class Timers : public GameTest {
protected:
    Timer::TimerCallback noting(char letter, std::function<void()> then = [] {}) {
        return {&world().stage(), [=, this] {
                    fired += letter;
                    then();
                }};
    }

    std::string fired;
};

TEST_F(Timers, FireOnceOrRepeatedlyUntilCancelledAlsoAcrossScenes) {
    const int repeating = timerManager::addTimer(1, 1, noting('r'));
    timerManager::addTimer(1.5f, noting('o'));
    timerManager::addTimer(2.5f, -1, noting('n'));
    wait(0.95);
    EXPECT_EQ(fired, "");
    enterLevel();
    wait(2.5);
    timerManager::cancelTimer(repeating);
    timerManager::cancelTimer(repeating);
    wait(2);
    EXPECT_EQ(fired, "rornr");
}

TEST_F(Timers, ACallbackMayCancelAndAddTimersOfTheSameStep) {
    int own = 0;
    int next = 0;
    own = timerManager::addTimer(0, 0.01f, noting('a', [&] {
                                     timerManager::cancelTimer(next);
                                     timerManager::cancelTimer(own);
                                     timerManager::addTimer(0, noting('d'));
                                 }));
    next = timerManager::addTimer(0, noting('b'));
    timerManager::addTimer(0, noting('c'));
    wait(1);
    EXPECT_EQ(fired, "acd");
}

TEST_F(Timers, AFailureIsLoggedAndStopsOnlyItsTimer) {
    timerManager::addTimer(1, 1, noting('x', [] { fail("jammed"); }));
    const int sound = timerManager::addTimer(1, 1, noting('s'));
    Object& owner = world().create("owner");
    timerManager::addTimer(1, {&owner, [this] { fired += '!'; }});
    owner.destroyNow();
    wait(2.5);
    timerManager::cancelTimer(sound);
    EXPECT_EQ(fired, "xss");
    EXPECT_THAT(takeErrors(), testing::HasSubstr("jammed"));
}

}  // namespace
}  // namespace sb
