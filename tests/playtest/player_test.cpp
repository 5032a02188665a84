/*
 * Builds a small room of buttons and checks how the simulated player finds, waits for and taps its
 * targets. A tap that lands shows "lamp" or "bell", so the tests read the result from which of the
 * two is shown. The remaining tests cover how paths pick out objects and how long settling waits.
 */
#include "support/player_test.h"

#include "engine/base/clock.h"
#include "engine/tween/tween.h"

namespace sb {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Playing : public PlayerTest {
protected:
    // When shown, "cover" has the place and size of "left/click" and so hides it fully.
    Object& room = spawn(R"(
name: room
children:
  - {name: lamp, active: false}
  - {name: bell, active: false}
  - name: left
    children:
      - {name: click, at: [-200, 0], size: 100, Hotspot: {}, Button: {onClick: {show: ~lamp}}}
  - name: right
    size: [600, 300]
    at: [300, 0]
    Hotspot: {}
    children:
      - {name: click, at: [-100, 0], size: 100, Hotspot: {}, Button: {onClick: {show: ~bell}}}
  - {name: cover, at: [-200, 0], size: 100, Hotspot: {}, active: false}
)");
    Object& cover = room.find("cover");

    // Puts the tap off until the matcher calls it, since ThrowsMessage needs something to call.
    auto tapping(const char* target) {
        return [this, target] { tap(target); };
    }
};

TEST_F(Playing, ATapFindsTheSliverThatIsNotCovered) {
    cover.show();
    // Of the 100 units, a strip 15 wide stays free.
    cover.position.x += 15;
    tap("left/click");
    EXPECT_TRUE(isShown("lamp"));
    EXPECT_FALSE(isShown("bell"));
}

TEST_F(Playing, ATapOnAHolderGoesToTheControlInsideIt) {
    tap("right");
    EXPECT_TRUE(isShown("bell"));
}

TEST_F(Playing, ATapWaitsForItsTargetToComeFree) {
    cover.show();
    cover.destroyAfter(2);
    tap("left/click");
    EXPECT_TRUE(isShown("lamp"));
}

TEST_F(Playing, ATapThatCannotBeMadeSaysWhy) {
    EXPECT_THAT(tapping("click"), ThrowsMessage<Error>(AllOf(HasSubstr("ambiguous"), HasSubstr("left/click"),
                                                             HasSubstr("right/click"))));
    EXPECT_THAT(tapping("lamp"), ThrowsMessage<Error>(HasSubstr("is hidden")));
    // Each step must match a whole name, so the tail of "left" finds nothing.
    EXPECT_THAT(tapping("ft/click"), ThrowsMessage<Error>(HasSubstr("there is no")));
    cover.show();
    EXPECT_THAT(tapping("left/click"), ThrowsMessage<Error>(HasSubstr("goes to \"room/cover\"")));
    room.find("left")->position.x = -900;
    EXPECT_THAT(tapping("left/click"), ThrowsMessage<Error>(HasSubstr("off the screen")));
    // None of the refused taps may have set off the button.
    EXPECT_FALSE(isShown("lamp"));

    tap("click");  // Only one is left to mean.
    EXPECT_TRUE(isShown("bell"));
}

TEST_F(Playing, PathsMayLeaveStepsOutAndCountNamesakes) {
    EXPECT_EQ(Target("room/click").matches().size(), 2);
    Object& second = room.find("left/click")->copyTo(room.find("left"));
    // Namesakes count from one, so the copy is the second.
    EXPECT_TRUE(shown("left/click#2") == second);
    // The objects stay active, but at scale zero there is nothing of them to see.
    room.scale = {0, 0};
    EXPECT_FALSE(isShown("click"));
}

TEST_F(Playing, SettlingOutlastsAnAnimationButNotAnEndlessOne) {
    tween::rotateBy(room.find("right"), 360, 1).loops(Tween::forever);
    // Move, pause and move take 1 + 1 + 1 = 3 seconds, which fits under the limit of 4, while the
    // endless turn must not hold up settling.
    tween::sequence(room).append(tween::moveX(cover, 0, 1)).interval(1).append(tween::moveY(cover, 50, 1));
    const double start = gameClock().now();
    settle();
    EXPECT_THAT(cover.position, IsNear(Vec2{0, 50}));
    EXPECT_LT(gameClock().now() - start, 4);
}

}  // namespace
}  // namespace sb
