/*
 * Follows the tip bubble through its timing and its callbacks, then the steps that show tips. One
 * bubble serves successive requests, so the tests overlap them and check which timer ends it.
 * Callbacks are counted in the fixture's shared counter, which a test must reset before it repeats
 * a scenario.
 */
#include <set>

#include "screens/tips/tip_table.h"
#include "story_test.h"

namespace sb {
namespace {

class Tips : public StoryTest {
protected:
    static constexpr int first = 1001;
    static constexpr int second = 1002;
};

TEST_F(Tips, APlainBubbleTakesNewWordsButEndsWithItsFirstRequest) {
    GameManager::showTip(first);
    wait(1);
    screenshot("tip");
    EXPECT_FALSE(canReach("info"));
    GameManager::showTip(second);
    EXPECT_EQ(words("info/Text"), GameTIshi::getInfo(second));
    // The bubble ends about 2.5 seconds after the first request. At 1 + 1.3 = 2.3 it is still
    // there and at 2.7 it is gone; a restarted timer would have kept it until 3.5.
    wait(1.3);
    EXPECT_TRUE(isShown("info"));
    wait(0.4);
    EXPECT_FALSE(isShown("info"));

    // The second request's timer must not cut the next bubble short.
    GameManager::showTip(second);
    wait(1.9);
    EXPECT_EQ(shown("info/Text").get<Text>()->color.a, 1);
}

TEST_F(Tips, ATimedTipCallsBackWhenReplacedAndItsSuccessorGetsItsFullTime) {
    // The first tip asks for 1 second, so one replacement falls within that time and the other
    // after it. Either way its callback must have run exactly once.
    for (const double replacedAfter : {0.5, 1.5}) {
        SCOPED_TRACE(replacedAfter);
        calls = 0;
        GameManager::showTip(first, 1, counted());
        wait(replacedAfter);
        GameManager::showTip(second, 2, counted());
        EXPECT_EQ(calls, 1);
        wait(2.8);
        EXPECT_EQ(calls, 1);
        wait(0.4);
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(isShown("info"));
    }
}

TEST_F(Tips, ATipStepCompletesAtOnceOrAfterItsTime) {
    openCloseUp(R"(
      - {name: now, showTip: {tipID: 1001, OverChangeHelpPage: 1}}
      - {name: later, showTip: {tipID: 1002, showTime: 1, OverChangeHelpPage: 2}}
    )");
    EXPECT_TRUE(isShown("info") && pageDone(1) && !pageDone(2));
    wait(0.8);
    EXPECT_TRUE(pageDone(2));
}

TEST_F(Tips, ARandomTipShowsExactlyOneItemAndAnyOfThem) {
    // A step without items must get through its frames too.
    spawn("randomShowTip: {}");
    std::set<std::string> seen;
    for (int draw = 0; draw < 40; ++draw) {
        Object& tips =
            spawn("{randomShowTip: {items: [a, b, c]}, children: [{name: a}, {name: b}, {name: c}]}");
        runFrames();
        std::string names;
        // Joining the names exposes wrong counts: two visible items would give "ab" and none an
        // empty string, and neither is expected. Forty even draws miss one of three items less
        // than once in a million runs.
        for (const Object& item : tips.children()) names += item.active() ? item.name : "";
        seen.insert(names);
    }
    EXPECT_THAT(seen, testing::ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace sb
