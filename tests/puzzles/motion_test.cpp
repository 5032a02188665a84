/*
 * Runs the puzzles in which something moves, such as runners, a ball, cleaning robots and a
 * walking character, and samples positions and pictures over time. `open` loads a ready puzzle and
 * can lay extra component fields over it. Since runs take seconds, the tests wait a fixed time or
 * until a picture appears, and some act in the middle of a run or restart the game there. The
 * character tests also steer through an on-screen pad that lives outside the puzzle, and they
 * switch the flag for modal panels by hand.
 */
#include "core/panels/panel_manager.h"
#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "puzzles/motion/joystick.h"
#include "scene_ops/items/item_pictures.h"
#include "support/game_test.h"

namespace sb {
namespace {

const std::string weevil = "g7_s2_毛毛虫";
// A fragment to put into the `fields` of `open`. With it the puzzle must not complete until flag 7
// has been saved.
const std::string needsFlag = "isCheck: true, checkStringList: '7'";

class MovingPuzzles : public GameTest {
protected:
    /// Completing it marks hint page 1.
    Object& open(const std::string& name, const std::string& type = "", const std::string& fields = "") {
        // Without a type the puzzle is loaded as it stands, and completing it then marks no page
        // unless the puzzle does so itself.
        const std::string operation =
            type.empty() ? "" : fmt::format(", {}: {{OverChangeHelpPage: 1, {}}}", type, fields);
        openCloseUp(fmt::format("- {{name: puzzle, use: puzzles/{0}/{0}{1}}}", name, operation));
        return shown("puzzle");
    }
    Joystick& pad() { return world().find("Canvas_ui/Root/joy")->get<Joystick>(); }
    // Visibility is judged by the alpha of the image, since the pad's object can stay active while
    // nothing of it is seen.
    bool padShows() { return pad().get<Image>()->color.a > 0; }
};

// An empty heading means that the runner stops on the piece. It starts 20 units to the left, so
// within the second it covers those and about 82 more along the new heading. After a turn x must
// be exactly 0, though the runner came in one unit too high: it is set onto the column of the
// piece.
TEST_F(MovingPuzzles, ARunnerTurnsOrStopsByThePieceThatItMeets) {
    const std::pair<const char*, Vec2> headings[]{{"1", {1, 0}}, {"2", {}}, {"3", {0, -1}}, {"4", {0, -1}},
                                                  {"5", {}},     {"6", {}}, {"7", {0, 1}},  {"22", {}}};
    for (const auto& [piece, heading] : headings) {
        Object& board = spawn(fmt::format(R"(children: [
            {{name: man1, at: [-20, 1], size: 6, Collider: {{trigger: true}}, Body: {{}}, MieBa: {{}}}},
            {{name: "{}", size: 4, Collider: {{trigger: true}}}}])",
                                          piece));
        wait(1);
        const Vec2 place = board.child(0).position;
        EXPECT_LT(distance(place, heading * 82), 8) << piece;
        EXPECT_TRUE(heading.y == 0 || place.x == 0) << piece;
        // Removed at once, or the next runner could meet the piece of this round as well.
        board.destroyNow();
    }
}

// The tiles start in the solved order, so the first run lights all three ends and is held back by
// the missing flag alone. Tapping tile0 twice leaves the order as it is and starts a new run.
// Doing so again just after the last end lights must not cancel the win.
TEST_F(MovingPuzzles, ThePipesWaitForTheirPrerequisiteAndASwapInTheBlinkKeepsTheWin) {
    open("steam_lines", "MieBaJiGuan",
         needsFlag + ", Startindexs: [1,4,5,1,1, 1,1,1,4,2, 4,6,1,3,1, 6,1,7,6,1]");
    wait(6);
    EXPECT_TRUE(isShown("11/lit") && isShown("22/lit") && isShown("33/lit"));
    EXPECT_FALSE(pageDone(1));

    SQLManager::SaveOverGuiZi(1, 1, 7, 1);
    tap("tile0", 2);
    EXPECT_FALSE(isShown("11/lit"));
    ASSERT_TRUE(player.waitUntil([&] { return isShown("33/lit"); }));
    tap("tile0", 2);
    wait(0.7);
    EXPECT_TRUE(pageDone(1));
}

// The two leading tiles are 4,1 where the answer has 1,4, and the shape shown on a tile carries
// that number. The losing run leaves tile0 at shape 4 after a restart. The winning swap is kept
// although the game restarts after one second, and its run then plays again to the end.
TEST_F(MovingPuzzles, ThePipesRunTheLastSwapAgainAfterACloseAndKeepTheBoardThatWon) {
    // One swap of tile0 and tile1 from the answer.
    open("steam_lines", "MieBaJiGuan",
         "saveOpenInfoKey: lines, DefaultValue: true, Startindexs: [4,1,5,1,1, 1,1,1,4,2, 4,6,1,3,1, "
         "6,1,7,6,1]");
    // Looks the tile up afresh at each call, because a restart comes between the calls.
    const auto shapeOf = [this](const char* tile) { return firstShownChild(shown(tile))->name; };
    wait(6);
    tap("tile4", 2);
    wait(6);
    restartGame();
    EXPECT_EQ(shapeOf("tile0"), "shape4") << "a lost run is not kept";

    tap("tile0");
    tap("tile1");
    wait(1);
    EXPECT_FALSE(pageDone(1));
    restartGame();
    EXPECT_EQ(shapeOf("tile0"), "shape1");
    wait(7);
    EXPECT_TRUE(pageDone(1));

    restartGame();
    EXPECT_EQ(shapeOf("tile0"), "shape1") << "a won board shows the tiles that won it";
    tap("tile0");
    tap("tile1");
    EXPECT_EQ(shapeOf("tile0"), "shape1") << "and takes no more swaps";
}

// Walking back through the first tunnel takes its mark away again. The rest of the route is then
// walked to the end, but the run is spoiled: the weevil returns to the inventory and the marks are
// cleared.
TEST_F(MovingPuzzles, ATunnelWalkedTwiceSpoilsTheRun) {
    open("biscuit_maze", "g6_move");
    tap("holes/1");
    EXPECT_FALSE(isShown("puzzle/weevil"));
    give(weevil);
    use(weevil, "holes/1");
    hold("keys/right", 3.4);
    EXPECT_TRUE(isShown("walked1"));
    hold("keys/left", 4);
    EXPECT_FALSE(isShown("walked1"));
    hold("keys/down", 4);
    hold("keys/right", 3.6);
    hold("keys/up", 4);
    hold("keys/right", 6);
    settle();
    EXPECT_FALSE(pageDone(1));
    EXPECT_EQ(inventory(), List<std::string>{weevil});
    EXPECT_FALSE(isShown("walked3"));
}

// No hole has the number 99. The mark is saved before the puzzle opens, and the weevil must then
// stand at a usable start instead of vanishing.
TEST_F(MovingPuzzles, ADamagedStartMarkDoesNotLoseTheWeevil) {
    enterLevel();
    SQLManager::SetOtherInfo("hasPutItem", "99", 1, 1);
    open("biscuit_maze");
    EXPECT_THAT(shown("puzzle/weevil").position, IsNear(Vec2{-278, 85}));
}

// Twelve moves bring the ball to column 9 and row 7, counted from 0 in steps of 48: x is -143 +
// 432 = 289 and y is 172.8 - 336 = -163.2. The direction button stays shown, so the board is still
// open to play.
TEST_F(MovingPuzzles, TheBallRestsOnTheGoalWhileThePrerequisiteIsMissing) {
    open("drain_board", "g7_youxipan", needsFlag);
    for (const std::string key :
         {"up", "right", "right", "down", "left", "up", "right", "down", "left", "up", "right", "down"})
        tap("puzzle/" + key);
    settle();
    EXPECT_THAT(shown("ball").position, IsNear(Vec2{-143 + 9 * 48, 172.8f - 7 * 48}));
    EXPECT_TRUE(isShown("puzzle/left"));
    EXPECT_FALSE(pageDone(1));
}

TEST_F(MovingPuzzles, TheRobotSweepsOnALineAndGoesOnWithItsRound) {
    open("crumb_sweeper");
    const Object& robot = shown("tin");
    ASSERT_TRUE(player.waitUntil([&] { return isShown("dust"); }, 120));
    const Vec2 start = robot.position;
    float reach = 0;
    ASSERT_TRUE(player.waitUntil(
        [&] {
            // The greatest distance is taken at each poll, because the robot sweeps to and fro and
            // may be near its start again when the dust goes.
            reach = std::max(reach, distance(robot.position, start));
            return !isShown("dust");
        },
        10));
    EXPECT_THAT(reach, testing::AllOf(testing::Ge(30), testing::Le(100)));
    EXPECT_EQ(robot.position.y, start.y);
    EXPECT_TRUE(player.waitUntil([&] { return distance(robot.position, start) > 200; }, 30));
}

// The round is hidden first, so that it does not interfere. The second tap comes while the robot
// is on its way and must not redirect it; the third comes while it eats and must not drop a crumb.
TEST_F(MovingPuzzles, TheRobotFetchesOneCrumbAtATime) {
    open("crumb_sweeper").find("round")->hide();
    tapAt({-200, -150});
    tapAt({200, 0});
    ASSERT_TRUE(player.waitUntil([&] { return isShown("brass/eating"); }));
    EXPECT_THAT(shown("brass").position, IsNear(Vec2{-200, -150}));
    EXPECT_EQ(shown("mirror/sweeper").scale.x, -1);
    tapAt({200, 0});
    EXPECT_FALSE(isShown("crumb"));
}

// Showing the panel moves its child to 90 in half a second. The click plays the way back to 0, and
// the page is marked between 0.5 and 0.7 seconds after it.
TEST_F(MovingPuzzles, AScriptedPanelPlaysOnceAtATime) {
    Object& panel = *openCloseUp(R"(
        - {name: panel, active: false, QGXQ2: {tra: load, end: [90, 0], time: 0.5, OverChangeHelpPage: 1},
           children: [{name: load, Qgxq1: {}}]})")
                         .find("root/panel");
    panel.show();
    EXPECT_EQ(prefs().getInt("startTalkOne"), 1);
    wait(1);
    EXPECT_EQ(panel.child(0).position.x, 90);
    panel.call("Click");
    wait(0.5);
    EXPECT_FALSE(pageDone(1));
    wait(0.2);
    EXPECT_TRUE(pageDone(1));
    EXPECT_EQ(panel.child(0).position.x, 0);
}

// The pad jumps to the place of the press. A pull of 6 units is too short to walk, while one of
// 300 straight down gives 270 degrees and full power, capped at 1.
TEST_F(MovingPuzzles, ThePadAndTheKeysWalkTheCharacter) {
    Object& nora = open("catwalk").find("nora");
    const Vec2 start = nora.position;
    player.pointerDown(Vec2{284, 160});
    player.pointerTo({290, 160}, 0.2);
    EXPECT_THAT(pad().object().position, IsNear(Vec2{284, 160}));
    EXPECT_NEAR(nora.position.x, start.x, 0.1);
    player.pointerTo({284, -140});
    runFrames(3);
    EXPECT_FLOAT_EQ(pad().data.angle360, 270);
    EXPECT_EQ(pad().data.power, 1);
    EXPECT_EQ(nora.get<Animator>()->playing(), "run");
    EXPECT_EQ(nora.scale.x, -1);
    player.pointerUp();

    // Posted without a matching release, so the key counts as held while the character runs into
    // the crate, jumps it and walks on.
    input().post({.type = InputEvent::Type::KeyDown, .key = Key::Right});
    wait(4);
    EXPECT_NEAR(nora.position.x, 75, 8) << "the crate is in the way";
    tap("Root/jump");
    wait(4);
    EXPECT_GT(nora.position.x, 300);
    EXPECT_NEAR(nora.position.y, start.y, 1);
}

// The area is the right half of the screen, so the press at x -100 falls outside. The one at x 100
// is inside but comes under a modal panel, and the marker keeps its first place.
TEST_F(MovingPuzzles, AMarkerJumpsToAPressInItsAreaOnly) {
    const Object& marker =
        openCloseUp("- {name: pad, showJoy: {touchArea: {x: 0.5, width: 0.5}}, children: [{name: marker}]}")
            .find("root/pad/marker");
    tapAt({284, 160});
    tapAt({-100, 0});
    PanelManager::isUiShow = true;
    tapAt({100, 0});
    // The flag is static and would otherwise stay set for the tests that follow.
    PanelManager::isUiShow = false;
    EXPECT_THAT(marker.position, IsNear(Vec2{284, 160}));
}

TEST_F(MovingPuzzles, APressEndsUnderAModalPanelAndTheWalkerOutlivesItsPad) {
    Object& nora = open("catwalk").find("nora");
    player.pointerDown(Vec2{0, 0});
    player.pointerTo({50, 0}, 0.2);
    EXPECT_TRUE(padShows());
    PanelManager::isUiShow = true;
    // The finger is lifted while the panel is up. The press must still end, or the pad would stay
    // visible and the character would walk on once the panel closes.
    player.pointerUp();
    const Vec2 place = nora.position;
    tap("Root/jump");
    EXPECT_LT(distance(nora.position, place), 1);
    PanelManager::isUiShow = false;
    wait(0.2);
    EXPECT_FALSE(padShows());
    EXPECT_EQ(nora.get<Animator>()->playing(), "idle");

    nora.hide();
    runFrames();
    EXPECT_FALSE(isShown("Root/jump"));
    // Shown again so that the second hide runs with the pad already destroyed. There is nothing to
    // compare afterwards: the test passes if hiding does not touch the missing pad.
    nora.show();
    pad().object().destroyNow();
    nora.hide();
}

}  // namespace
}  // namespace sb
