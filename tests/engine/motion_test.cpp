/*
 * Runs small scenes through the engine's frames and checks where bodies, characters, trails and
 * animations end up. Each test spawns objects from a text description, lets time pass with wait or
 * runFrames, and then reads positions, recorded trigger events, drawn vertices or the playing
 * state.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/draw_list.h"
#include "engine/physics/collider.h"
#include "engine/ui/stacking.h"
#include "support/engine_test.h"

namespace sb {
namespace {

// Appends "+name" on entering a trigger and "-name" on leaving it, so one text shows the count and
// the order of events.
class TriggerDiary final : public Component, public TriggerHandler {
public:
    std::string entries;

private:
    void onTriggerEnter(Object& other) override { entries += "+" + other.name; }
    void onTriggerExit(Object& other) override { entries += "-" + other.name; }
};

SB_COMPONENT(TriggerDiary);

using Motion = EngineTest;

TEST_F(Motion, ABodyMeetsEachTriggerOnceWhileItsPanelChangesSize) {
    Object& panel = spawn(R"(children: [
        {name: body, size: 10, Collider: {}, Body: {velocity: [1, 0]}, TriggerDiary: {}},
        {name: a, at: [50, 0], size: 40, Collider: {trigger: true}},
        {name: b, at: [100, 0], size: 10, active: false, Collider: {trigger: true}},
        {name: wall, at: [200, 0], size: 50, Collider: {}}])");
    const Object& body = panel.find("body");
    wait(0.5);
    EXPECT_NEAR(body.position.x, 50, 4);
    // The body is inside `a` here, and resizing the panel, even to zero, must not count as leaving
    // or entering again.
    for (const float scale : {0.6f, 0.1f, 0.0f, 0.5f}) {
        panel.scale = {scale, scale};
        runFrames();
    }
    wait(2);
    EXPECT_EQ(body.get<TriggerDiary>()->entries, "+a-a");
    // The wall's near face is at 200 - 25 = 175, and the body's half size of 5 stops it at 170.
    EXPECT_NEAR(body.position.x, 170, 1);
}

TEST_F(Motion, ACharacterSlidesAlongAWallAndNeverThroughIt) {
    Object& room = spawn(R"(children: [
        {name: walker, size: 20, CharacterController: {}},
        {name: curtain, at: [20, 0], size: [4, 900], Collider: {trigger: true}},
        {name: wall, at: [52, 0], size: [4, 900], Collider: {}}])");
    room.child(0).get<CharacterController>()->move({3, 2});
    // The move asks for 300 across and 200 up. The wall's face at 50 less the walker's half size
    // of 10 leaves x at 40, while y keeps its full 200; the curtain, a trigger, stops nothing.
    EXPECT_LT(distance(room.child(0).position, {40, 200}), 0.5f);
}

TEST_F(Motion, ATrailKeepsItsCornersAndFadesOnlyWithATime) {
    for (const int seconds : {0, 1}) {
        Object& pen = spawn(fmt::format("Trail: {{time: {}}}", seconds));
        for (const Vec2 point : {Vec2{0, 0}, {50, 0}, {100, 0}, {100, 100}}) {
            pen.position = point;
            runFrames();
        }
        const auto reachesCorner = [&] {
            DrawList list;
            drawScene(list);
            // The path itself never goes below y = 0, so such a vertex can come only from the
            // trail's width around the corner at (100, 0).
            return std::ranges::any_of(list.vertices(),
                                       [](const Vertex& v) { return v.position.x > 99 && v.position.y < 0; });
        };
        EXPECT_TRUE(reachesCorner());
        wait(1.2);
        EXPECT_EQ(reachesCorner(), seconds == 0);
        // Otherwise the trail that never fades could still be drawn in the second round and be
        // taken for the new one.
        pen.destroyNow();
    }
}

TEST_F(Motion, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Object& figure = spawn(R"(Animator: {
        states: [{name: idle}, {name: run, clip: {tracks: [{angle: {0: 0, 1: 90}}]}}],
        transitions: [{to: run, trigger: go, integer: type, equals: 1}]})");
    Animator& animator = figure.get<Animator>();
    animator.setTrigger("go");
    wait(0.2);
    EXPECT_EQ(animator.playing(), "idle");
    animator.setInteger("type", 1);
    wait(1.2);
    EXPECT_EQ(animator.playing(), "run");
    // The transition names no state to leave, so a trigger that stayed set could start "run" again
    // and keep the angle from reaching 90.
    EXPECT_EQ(figure.angle, 90);
}

}  // namespace
}  // namespace sb
