#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace sb {
namespace {

class KeyframeClipTest : public EngineTest {
protected:
    void passQuarters(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(0.25);
    }
};

TEST_F(KeyframeClipTest, PlaysFromTheStartWheneverShownAndActsAtItsEnd) {
    Object& chest = spawn(R"(
Image: {}
KeyframeClip:
  tracks:
    - {alpha: {0: 0, 1: 1}}
    - {of: lid, position: {0.5: [0, 10], 1: {to: [0, 50], ease: InQuad}}, active: {0: false, 0.5: true}}
  length: 1.5
  onEnd: {hide: .}
children: [{name: lid}]
)");
    Object& lid = chest.find("lid");
    for (int round = 0; round < 2; ++round) {
        chest.show();
        EXPECT_EQ(chest.get<Image>()->color.a, 0);
        EXPECT_EQ(lid.position.y, 10);
        EXPECT_FALSE(lid.active());
        passQuarters(3);
        EXPECT_EQ(chest.get<Image>()->color.a, 0.75f);
        EXPECT_EQ(lid.position.y, 20);
        EXPECT_TRUE(lid.active());
        passQuarters(2);
        EXPECT_TRUE(chest.active());
        passQuarters(1);
        EXPECT_FALSE(chest.active());
    }
}

TEST_F(KeyframeClipTest, LoopsAndOutlivesAnObjectThatItMoves) {
    Object& wheel = spawn("KeyframeClip: {loop: Restart, tracks: {angle: {0: 0, 1: 360}}}");
    Object& lamp = spawn(R"(
KeyframeClip:
  loop: Yoyo
  tracks: [{angle: {0: 0, 1: 40}}, {of: moth, scale: {0: 1, 1: 2}}]
  onEnd: {destroy: moth}
children: [{name: moth}]
)");
    passQuarters(5);
    EXPECT_EQ(wheel.angle, 90);
    EXPECT_EQ(lamp.angle, 30);
    EXPECT_EQ(lamp.childCount(), 0);
    EXPECT_EQ(lamp.scale, (Vec2{1, 1}));
}

TEST_F(KeyframeClipTest, RejectsBadKeyframes) {
    for (const std::string keys :
         {"{1: 0, 0.5: 1}", "{soon: 1}", "{0: {to: 1, ease: Wobbly}}", "{0: {too: 1}}"})
        EXPECT_THROW(spawn("KeyframeClip: {tracks: {angle: " + keys + "}}"), Error) << keys;
}

}  // namespace
}  // namespace sb
