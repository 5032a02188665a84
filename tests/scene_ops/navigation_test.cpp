/*
 * Scrolls and changes scenes through simulated player input, then checks both the screen and the
 * stored position. The wide-view tests enter a level whose scene1 scrolls, drag it, and then leave
 * it by restart, level change, death or a wiped save, or move it by steps. The remaining tests
 * describe small views, enter the level and read where objects ended up once the steps had run.
 * Views are described before the level is entered, and steps that must wait for their moment start
 * hidden and run when shown.
 */
#include <gmock/gmock.h>

#include "core/save/resets.h"
#include "core/save/save_store.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

/// "scene1" is three screens wide, with a hot-spot at each end.
class WideViewTest : public OperationTest {
protected:
    // The extra children are pasted in as further entries of the children list, so they must be
    // comma-separated. An empty string leaves just a trailing comma there.
    void enterWideView(const std::string& moreChildren = "") {
        addView(1, fmt::format(R"({{use: ui/wide_view, with: {{width: 3408}},
            scenePanel_common: {{btns: [~btn_1, ~btn_2]}}, children: [
              {{name: btn_1, box: [400, 220, 300, 200], Hotspot: {{}}}},
              {{name: btn_2, box: [3100, 300, 100, 100], Hotspot: {{}}}},
              {{name: getItemRoot/key}}, {}]}})",
                               moreChildren));
        addCloseUp("s1_guizi1", "[]");
        addCloseUp("s1_guizi2", "[]");
        enterLevel();
    }

    // Position of the scrolled content, not of the view itself: dragging 300 to the left gives
    // about -300.
    float offset() { return level().FindGlobalOBJ("scene1")->find("View/Content")->position.x; }
    // The pointer rests for half a second before it lifts, longer than the 0.2 given to the
    // movement.
    void dragBy(float x) {
        player.pointerDown(Vec2{});
        player.pointerTo({x, 0}, 0.2);
        wait(0.5);
        player.pointerUp();
    }
    // Waits for the loading screen first, because the target can have the same name as the scene
    // being left. Waiting for "gameScene" alone would succeed before the change had begun. A
    // failed assertion leaves only this helper; the calling test goes on.
    void awaitScene(const std::string& name) {
        ASSERT_TRUE(player.waitUntil([] { return scenes().currentName() == "loading"; }));
        ASSERT_TRUE(player.waitUntil([&] { return scenes().currentName() == name; }));
        settle();
    }
};

TEST_F(WideViewTest, ADragOverAHotspotScrollsAndThePlayerFindsTheFarEndAgainAfterARestart) {
    enterWideView();
    dragBy(-300);
    EXPECT_EQ(frontPanel(), "scene1");
    EXPECT_NEAR(offset(), -300, 1);

    tap("btn_2");
    EXPECT_EQ(frontPanel(), "s1_guizi2");
    // Read after the tap, since btn_2 lies beyond the first screen and reaching it moves the view.
    const float left = offset();
    restartGame();
    tap("s1_guizi2/return");
    settle();
    EXPECT_EQ(offset(), left);
    tap("btn_1");
    EXPECT_EQ(frontPanel(), "s1_guizi1");
}

TEST_F(WideViewTest, ThePositionStaysWithItsOwnLevel) {
    // Level 2 gets a wide scene1 as well, so both levels have a view of the same name and could
    // mix up their positions.
    addTemplate("game2/scene/scene1", "use: ui/wide_view");
    enterWideView();
    dragBy(-300);
    openCloseUp("[{name: go, active: false, GoScene: {level: 2, CallOverMethodString: 99}}]")
        .find("root/go")
        ->show();
    awaitScene("gameScene");
    EXPECT_EQ(GameManager::cur_level, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(offset(), 0);
    EXPECT_NEAR(prefs().getFloat("pos_scene1_1"), -300, 1);
}

// The first drag starts from 0 and the second from -900, yet each death brings the view back to
// exactly -900.
TEST_F(WideViewTest, EveryDeathReturnsToItsOwnPosition) {
    enterWideView(R"({name: fixed/fall, use: ui/death, with: {scrollKey: pos_scene1_1, scroll: -900}},
        {name: fixed/climb, use: ui/tap, with: {box: [700, 60, 90, 90], hide: false, opens: ../fall}})");
    prefs().setInt("dwex_deadTime", 0);
    for (int death = 1; death <= 2; ++death) {
        dragBy(-200);
        tap("climb/click");
        awaitScene("gameScene");
        EXPECT_EQ(offset(), -900);
        EXPECT_EQ(prefs().getInt("dwex_deadTime"), death);
    }
}

// Closing the holder closes the note, which would normally be saved. The final check passes true
// as the fallback, so a "closed" record written after the wipe would show up as false.
TEST_F(WideViewTest, NothingIsWrittenBackIntoAWipedSave) {
    enterWideView();
    dragBy(-300);
    const Object& panel = openCloseUp(R"([
        {name: note, MoveBox: {saveOpenInfoKey: note, DefaultValue: true}},
        {name: holder, MoveBox: {关闭后页会关闭的物体列表: ../note}},
        {name: reset, active: false, reDataOP: {}}])");
    panel.find("root/reset")->show();
    awaitScene("home");
    EXPECT_FALSE(prefs().has("pos_scene1_1"));
    EXPECT_TRUE(SQLManager::GetOPState("note", 1, 1, true));
}

// The rows build on each other: a step that moves nothing is expected to leave the offset of the
// row before. The unknown scene9 after -300 therefore still expects -300, and the third row moves
// the view although its unmet check keeps it from completing.
TEST_F(WideViewTest, StepsMoveTheViewAndCompleteOnlyIfItIsThere) {
    struct Case {
        const char* type;
        const char* fields;
        float offset;
        int completions;
    };
    enterWideView();
    int number = 0;
    for (const Case& step :
         {Case{"changeScenePosition", "ChangeSceneIndex: 1, changeValue: -100", -100, 1},
          {"MoveC", "sceneName: scene1, xPos: -200", -200, 1},
          {"MoveC", "sceneName: scene1, xPos: -300, isCheck: true, checkStringList: 5", -300, 0},
          {"MoveC", "sceneName: scene9, xPos: -400", -300, 0},
          {"moveScene_X", "sceneName: scene1, posx: -500, time: 1", -500, 1},
          {"moveScene_X", "sceneName: scene9", -500, 0},
          {"doudongScene", "sceneName: scene1, time: 1, pos: 20", -500, 0},
          {"moveScene", "sceneName: scene1, posy: 40, time: 1", -500, 1}}) {
        SCOPED_TRACE(step.type);
        // The counter adds up over the whole test, so each row starts it again from zero.
        completions = 0;
        openCloseUp(
            fmt::format("[{{name: op, {}: {{CallOverMethodString: 99, {}}}}}]", step.type, step.fields),
            fmt::format("step{}", ++number));
        settle();
        EXPECT_EQ(offset(), step.offset);
        EXPECT_EQ(completions, step.completions);
    }
    // The last step's posy moved the view object itself, which is why the content offset stayed at
    // -500.
    EXPECT_EQ(level().FindGlobalOBJ("scene1")->position, (Vec2{0, 40}));
}

using NavigationTest = OperationTest;

// The far layer lies 10 to the right of the shared position: -50 gives -40 and -100 gives -90.
// Level 2 takes over the -100 set in level 1 instead of starting from startPosX.
TEST_F(NavigationTest, ParallaxLayersFollowAPositionThatLevelsShare) {
    addView(1, R"([{name: map, MoveMap_s5: {Content: c, store1: far, store2: near, layer1_width: 10,
                    layer2_width: 30, startPosX: -50}, children: [{name: c}, {name: far}, {name: near}]}])");
    enterLevel();
    EXPECT_EQ(shown("map/far").position.x, -40);
    shown("map").call("setPos", -100.0f);
    enterLevel(2);
    EXPECT_EQ(shown("map/far").position.x, -90);
    EXPECT_EQ(shown("map/near").position.x, -140);
}

// One show() sets off a chain: the view changes to scene2, peek opens the close-up there, and its
// step lights the lamp in the view behind. Only the first step reports a completion.
TEST_F(NavigationTest, StepsOpenAViewAPanelAndAFarawayObject) {
    addView(1, "[{name: go, active: false, loadScene: {sceneName: scene2, CallOverMethodString: 99}}]");
    addView(2, "[{name: lamp, size: 9, active: false}, {name: peek, openTX: {txName: s2_guizi1}}]");
    addCloseUp("s2_guizi1", "[{name: far, overOpByFaraway: {isScene: true, sceneName: scene2, path: lamp}}]");
    enterLevel();
    level().FindGlobalOBJ("scene1")->find("go")->show();
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameManager::cur_scene, 2);
    EXPECT_EQ(frontPanel(), "s2_guizi1");
    EXPECT_TRUE(isShown("lamp"));
}

TEST_F(NavigationTest, FollowersKeepUpWithACameraMoveAndWithThePointer) {
    addView(1, R"([{name: a, angle: 30, scale: 0.5}, {name: b, at: [80, 60]},
        {name: op, MoveSceneCamera: {startGo: ../a, endGo: ../b, time: 1, CallOverMethodString: 99}},
        {name: shadow, GoTarget: {target: ../a}}, {name: rider, PosTarget: {target: ../a, scaleTarget: ../a}},
        {name: room, at: [-400, 0], children: [{name: wall, at: [400, 9], size: 99, Hotspot: {},
                                                Office_BGMove: {draging_image: .}}]}])");
    enterLevel();
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown("shadow").position, (Vec2{80, 60}));
    // The x scale is the inverse of the target's 0.5, while y stays 1.
    EXPECT_EQ(shown("rider").scale, (Vec2{2, 1}));
    EXPECT_NEAR(shown("rider").angle, 30, 0.01);
    drag("wall", Vec2{400, 100});
    // The room sits at -400, so 700 inside it is 300 in the view, short of the 400 the finger
    // reached; y ignores the finger.
    EXPECT_EQ(shown("wall").position, (Vec2{700, 0}));
    // Grabbed off its centre, the wall moves with the finger instead of jumping to it.
    drag(Vec2{330, 0}, Vec2{30, 0});
    // The grab at 330 is 30 beside the wall's centre at 300. Moving by -300 takes 700 to 400,
    // where a jump to the finger would have given 430.
    EXPECT_EQ(shown("wall").position, (Vec2{400, 0}));
}

}  // namespace
}  // namespace sb
