/*
 * Checks that changing an object's parent keeps it where it appears, and that a thrown value that
 * is no exception class ends only its own handler.
 */
#include "support/engine_test.h"

namespace sb {
namespace {

using PlacementTest = EngineTest;

TEST_F(PlacementTest, AnObjectStaysAsItLooksWhenItLeavesOrEntersAMirror) {
    Object& mirror =
        spawn("{scale: [-2, 2], angle: 10, at: [5, 5], children: [{name: oar, angle: 30, at: [9, 1]}]}");
    Object& oar = mirror.find("oar");
    const Vec2 blade{40, 3};
    const Vec2 before = oar.toWorld()(blade);
    for (const Handle<Object> parent : {Handle<Object>(), Handle(mirror)}) {
        // The first round leaves the mirror for no parent, the second goes back in.
        oar.setParent(parent, Keep::World);
        EXPECT_THAT(oar.toWorld()(blade), IsNear(before));
    }
}

TEST_F(PlacementTest, AHandlerThatThrowsAnythingEndsOnlyItself) {
    world().atFrameEnd({&world().create("odd"), [] { throw 7; }});
    runFrames();
    EXPECT_THAT(takeErrors(), ::testing::HasSubstr("odd"));
}

}  // namespace
}  // namespace sb
