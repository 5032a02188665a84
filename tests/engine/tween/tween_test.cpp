/*
 * Checks tweens on two objects, box and witness, by running frames of fixed length and comparing
 * values in between. Callbacks add words to "heard", which shows their order and which of them
 * never came. Much of it concerns what happens when tweens compete for one property, or when their
 * target or the tween itself goes away midway.
 */
#include "engine/tween/tween.h"

#include "engine/text/markup.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace sb {
namespace {

using ::testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    /// In frames of a twentieth of a second.
    void pass(double seconds) {
        // Stops at 0.01 rather than 0, because repeated subtraction of 0.05 leaves a tiny rest
        // that would run one frame too many.
        for (; seconds > 0.01; seconds -= 0.05) engine().runFrame(0.05);
    }
    // Tied to witness and not to box, so that words can still be heard once box is destroyed.
    Callback<> note(std::string word) {
        return {&witness, [this, word] { heard += word + " "; }};
    }

    Object& witness = world().create("witness");
    Object& box = world().create("box");
    std::string heard;
};

TEST(Ease, CurvesAreUnbrokenAndMatchTheirNames) {
    const List<std::string> names = enumNames(Ease{});
    for (int i = 0; i < names.size(); ++i) {
        // Neighbouring samples may differ by at most 0.05, which a jump in a curve would exceed.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(eased(Ease(i), t), eased(Ease(i), t + 0.001f), 0.05) << names[i] << " at " << t;
    }
    EXPECT_EQ(names[int(Ease::OutBack)], "OutBack");
    // The last name belongs to InOutBounce, so the loop above has covered the whole enumeration.
    EXPECT_EQ(names.back(), names[int(Ease::InOutBounce)]);
    // OutBack overshoots its end by a tenth. InBack is its mirror image, so 0.42 gives 1 - 1.1 =
    // -0.1. OutCirc at 0.2 is the root of 1 - 0.8 * 0.8, which is 0.6.
    EXPECT_NEAR(eased(Ease::OutBack, 0.58f), 1.1, 0.001);
    EXPECT_NEAR(eased(Ease::InBack, 0.42f), -0.1, 0.001);
    EXPECT_NEAR(eased(Ease::OutCirc, 0.2f), 0.6, 0.001);
}

TEST_F(TweenTest, ReadsItsStartWhenItBeginsAndEndsOnTimeWhileHidden) {
    box.hide();
    const Tween move = tween::moveX(box, 200, 1).delay(0.5f).onComplete(note("complete")).onEnd(note("end"));
    pass(0.4);
    // Set during the delay, so the move must start from here. One second in, half of the move has
    // passed and the default ease stands at 0.75: 100 + 0.75 * 100 = 175. The 7 shows that y is
    // left alone.
    box.position = {100, 7};
    pass(0.6);
    EXPECT_THAT(box.position, IsNear(Vec2{175, 7}));
    pass(0.45);
    EXPECT_TRUE(move.active());
    pass(0.05);
    EXPECT_EQ(box.position.x, 200);
    // The tween is over, so neither call may bring its callbacks again.
    move.kill();
    move.complete();
    EXPECT_EQ(heard, "complete end ");
}

TEST_F(TweenTest, KillCompleteAndTheDeathOfTheTarget) {
    const auto start = [&] {
        return tween::moveX(box, 9, 1).onComplete(note("complete")).onEnd(note("end"));
    };
    start().kill();
    start();
    tween::killAll(box);
    EXPECT_EQ(box.position.x, 0);
    // Completing works even on an endless loop and puts the box at its end value.
    start().loops(Tween::forever).complete();
    EXPECT_EQ(box.position.x, 9);
    const Tween orphan = start();
    box.destroyNow();
    orphan.kill();
    pass(1);
    // The two killed tweens give "end" each and the completed one gives both words. The one whose
    // target was destroyed gives none, even when killed afterwards.
    EXPECT_EQ(heard, "end end complete end ");
}

TEST_F(TweenTest, NoDurationActsAtOnceUnlessItHasToWait) {
    tween::scale(box, 3, 0).onComplete(note("scaled"));
    EXPECT_EQ(box.scale, (Vec2{3, 3}));
    box.scale = {4, 4};
    // The move has no duration, but inside a sequence it has to wait for the interval instead of
    // acting in the call. The scale set just before must stay, since the first tween is finished.
    tween::sequence(box).interval(0.5f).append(tween::moveX(box, 5, 0));
    pass(0.05);
    EXPECT_EQ(heard, "scaled ");
    EXPECT_EQ(box.scale, (Vec2{4, 4}));
    EXPECT_EQ(box.position.x, 0);
    pass(0.45);
    EXPECT_EQ(box.position.x, 5);
}

TEST_F(TweenTest, TheNewestWinsEvenIfItEndsFirstAndAllCallBack) {
    tween::scale(box, 5, 1).onComplete(note("old"));
    tween::move(box, {10, 10}, 0.5f);
    pass(0.1);
    // Takes the scale over and ends at 0.3 s. The older tween runs on until 1 s without writing,
    // or the box would end at 5, yet still calls back.
    tween::scale(box, 0, 0.2f).onComplete(note("new"));
    // Takes over x alone; y goes on to 10 under the older move.
    tween::moveX(box, -1, 0.5f);
    pass(1);
    EXPECT_EQ(box.scale, Vec2{});
    EXPECT_EQ(box.position, (Vec2{-1, 10}));
    EXPECT_EQ(heard, "new old ");
}

TEST_F(TweenTest, TurnsTheShortWayAndMovesInWorldSpace) {
    box.position = {100, 0};
    box.scale = {2, 2};
    Object& dial = box.addChild("dial");
    Object& wheel = box.addChild("wheel");
    dial.angle = 350;
    tween::rotate(dial, 30, 1).ease(Ease::Linear);
    tween::rotateBy(wheel, 720, 1).ease(Ease::Linear);
    tween::moveWorld(dial, {0, 50}, 1);
    tween::moveWorldY(wheel, 40, 1);
    pass(0.5);
    // From 350 the short way to 30 is 40 forwards, so halfway is 370, which wraps to 10.
    // rotateBy() keeps its full turns: half of 720 is 360.
    EXPECT_NEAR(wrapAngle(dial.angle), 10, 0.01);
    EXPECT_NEAR(wheel.angle, 360, 0.01);
    pass(0.5);
    // The parent stands at (100, 0) with scale 2, so world (0, 50) is (-100 / 2, 50 / 2) in its
    // space.
    EXPECT_THAT(dial.position, IsNear(Vec2{-50, 25}));
    EXPECT_THAT(wheel.position, IsNear(Vec2{0, 20}));
}

TEST_F(TweenTest, ShakesAndJumpsComeBackToWhereTheyBegan) {
    const Vec2 home{30, 40};
    box.position = home;
    tween::shakePosition(box, {10, 10}, 1);
    tween::shakeAngle(box, 5, 1);
    pass(0.1);
    EXPECT_NEAR(distance(box.position, home), 10, 0.1);
    EXPECT_NE(box.angle, 0);
    // Begins while the box is displaced by the first shake. It must still come back to the
    // original place and not to the displaced one.
    tween::shakePosition(box, {10, 10}, 1);
    pass(1);
    EXPECT_THAT(box.position, IsNear(home));
    EXPECT_EQ(box.angle, 0);

    tween::jump(box, home, 5, 1, 1).loops(2, Loop::Yoyo).onComplete(note("landed"));
    pass(1.5);
    // The second loop runs backwards, so 1.5 s is the middle of its way and the top of the jump.
    EXPECT_THAT(box.position, IsNear(home + Vec2{0, 5}));
    pass(0.5);
    EXPECT_THAT(box.position, IsNear(home));
    EXPECT_EQ(heard, "landed ");
}

TEST_F(TweenTest, SequenceRunsItsStepsInOrderAndLoops) {
    tween::sequence(box)
        .callback(note("start"))
        .append(tween::moveX(box, 10, 0.2f).onComplete(note("out")))
        .join(tween::moveY(box, 8, 0.4f).ease(Ease::Linear))
        .interval(0.1f)
        .append(tween::moveX(box, 0, 0.5f).ease(Ease::Linear))
        .loops(2)
        .onComplete(note("done"));
    // A sequence does not start within the call, so not even its first callback has come.
    EXPECT_EQ(heard, "");
    for (int round = 0; round < 2; ++round) {
        pass(0.2);
        // The joined move runs beside the first and lasts longer, so the interval starts at 0.4 s.
        // At 0.2 s x has arrived and y is halfway; at 0.75 s the way back, from 0.5 to 1, is half
        // done. The second round gives the same values, so y starts from 0 again.
        EXPECT_THAT(box.position, IsNear(Vec2{10, 4}));
        pass(0.55);
        EXPECT_THAT(box.position, IsNear(Vec2{5, 8}));
        pass(0.25);
    }
    EXPECT_EQ(heard, "start out start out done ");
}

TEST_F(TweenTest, SequenceWaitsForWhatIsAddedOrDelayedLate) {
    const Tween late = tween::moveX(box, 1, 0.1f);
    const Sequence steps = tween::sequence(box).append(late);
    // Adds a step while the sequence is already running, and the delay below comes after its tween
    // was appended. "done" must wait for both.
    steps.callback({&box, [&] { steps.append(tween::moveY(box, 2, 0.1f)); }}).onComplete(note("done"));
    late.delay(0.5f);
    pass(0.6);
    EXPECT_EQ(box.position, (Vec2{1, 2}));
    EXPECT_EQ(heard, "done ");
}

TEST_F(TweenTest, CallbacksMayStartKillDestroyAndFail) {
    Sequence steps = tween::sequence(box);
    // Killed from its own callback, the sequence skips "never" but still reports its end.
    steps.callback({&box, [&] { steps.kill(); }}).callback(note("never")).onEnd(note("killed"));
    const Tween victim = tween::moveY(witness, 1, 1).onEnd(note("victim"));
    const auto turmoil = [&] {
        victim.kill();
        // Many tweens are added while the running ones are being stepped, so the stepping must
        // cope with a list that grows under it.
        for (int i = 0; i < 100; ++i) tween::moveX(witness, 3, 0.1f);
        box.destroyNow();
        fail("snapped");
    };
    // "end" is heard although the callback before it destroyed the target and threw; the error
    // goes to the log.
    tween::scale(box, 2, 0.1f).onComplete({&box, turmoil}).onEnd(note("end"));
    // Lasts as long as the scale tween, which was started earlier and destroys the box first, so
    // the final value of 1 is never delivered.
    tween::value(box, 0, 1, 0.1f, [&](float value) { EXPECT_LT(value, 1); });
    const Tween step = tween::moveY(witness, 50, 1);
    tween::sequence(box).interval(0.2f).append(step);
    pass(0.5);
    EXPECT_EQ(heard, "killed victim end ");
    EXPECT_EQ(witness.position.x, 3);
    // The step moves witness, which lives on, but it belongs to a sequence of box and ends with
    // it.
    EXPECT_FALSE(step.active());
    EXPECT_THAT(takeErrors(), HasSubstr("snapped"));
}

TEST_F(TweenTest, FadesAndTypesWithTagsWhole) {
    Text& text = box.add<Text>();
    Group& group = box.add<Group>();
    tween::color(box, Color::black, 0.5f);
    // Overlaps the colour tween on the same text: the newer fade owns the alpha while the other
    // still brings the colour to black.
    tween::fade(box, 0.25f, 1);
    tween::fade(group, 0.5f, 1);
    tween::type(text, "a<color=#ff0000>七つの</color>", 1).ease(Ease::Linear);
    pass(0.5);
    // Four characters are visible, so half the time shows two, with the tag closed behind them.
    EXPECT_EQ(text.text, "a<color=#ff0000>七</color>");
    pass(0.5);
    EXPECT_EQ(text.color, Color::black.withAlpha(0.25f));
    EXPECT_EQ(group.alpha, 0.5f);

    tween::type(text, "", 1).ease(Ease::Linear);
    pass(0.5);
    // Typing towards an empty text shortens the old one, and its tags are dropped.
    EXPECT_EQ(text.text, "a七");
    // witness was given no component that could fade.
    EXPECT_THROW(tween::fade(witness, 0, 1), Error);
}

}  // namespace
}  // namespace sb
