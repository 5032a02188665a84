/*
 * Plays small games of three nodes and checks the controller: which taps it accepts, how long it
 * blocks the back button, when it completes, and how it shares click orders with a parent
 * controller. The games are YAML text, put together by start() or yamlOf(). play() waits after a
 * tap until the back button can be reached again, so the tests that look at the time in between
 * use tap() and wait() instead. The last two tests play nothing, and read the errors and reports
 * for games that are put together wrongly.
 */
#include "engine/scene/templates.h"
#include "mini_game_test.h"

namespace sb {
namespace {

using ::testing::HasSubstr;
using MiniGamePipeline = MiniGameTest;

TEST_F(MiniGamePipeline, ATapBlocksOtherTapsAndTheBackButtonUntilItsGroupHasFinished) {
    start("MiniGameMoveClick: {MoveY: 100, StartDelay: 200, Duration: 300}, MiniGameAlwaysTrueCheck: {}",
          "RecordClickOrder: true, clickGroup: [{ClickGO: a, GroupGOs: [c]}]");
    tap("a");
    tap("b");
    EXPECT_FALSE(canReach("back"));
    EXPECT_FALSE(won());

    // The delay of 200 ms and the movement of 300 ms end after 0.5 s, so 0.6 s covers both.
    wait(0.6);
    EXPECT_TRUE(canReach("back"));
    EXPECT_TRUE(won());
    // Node c belongs to the group of a and moves along with it. The tap on b came too early, so b
    // stays at 0 and is missing from the click order below.
    EXPECT_EQ(readEach(controller().Nodes, [](const Object& node) { return node.position.y; }),
              (List<float>{100, 0, 100}));
    EXPECT_EQ(controller().ClickOrder, List<Handle<Object>>{at("a")});
}

TEST_F(MiniGamePipeline, AnErrorSkipsTheCompletionButNotTheOtherBehavioursAndFreesTheBackButton) {
    start(
        "MiniGameGeneralTextClick: {}, MiniGameMoveClick: {MoveY: 10, Duration: 100}, "
        "MiniGameAlwaysTrueCheck: {}");
    // The text click has no texts to choose from and fails at both taps. play() gets to the second
    // tap just because the first one freed the back button in spite of its error.
    play("aa");
    runFrames();
    EXPECT_THAT(takeErrors(), HasSubstr("index"));
    // Two taps of 10 each: the movement ran both times beside the failing behaviour. The check
    // that is always true would have won the game, so won() shows that the completion was skipped.
    EXPECT_EQ(at("a").position.y, 20);
    EXPECT_FALSE(won());
    EXPECT_TRUE(canReach("back"));
}

TEST_F(MiniGamePipeline, AGameDestroyedInMidTapFreesTheBackButton) {
    start("MiniGameMoveClick: {Duration: 500}");
    // The button leaves the game first, because it would otherwise be destroyed with it and could
    // not be tested afterwards.
    at("back").setParent({});
    tap("a");
    game->destroy();
    runFrames(2);
    EXPECT_TRUE(canReach("back"));
}

TEST_F(MiniGamePipeline, ItCompletesAgainAndAgainUnlessPaused) {
    for (const bool pauses : {false, true}) {
        start("MiniGameAlwaysTrueCheck: {}", fmt::format("PauseOnComplete: {}", pauses));
        play("a");
        // Nothing else hides this object again, so it is hidden by hand to make a second
        // completion visible.
        at("won").hide();
        play("a");
        EXPECT_EQ(won(), !pauses);
        EXPECT_TRUE(canReach("back"));
    }

    start("MiniGameAlwaysTrueCheck: {}", "PauseOnComplete: true, CompletionChecksOnUpdate: true");
    // The game was already won in the frames that start() runs. No tap follows, so just the check
    // in every frame can show the object again.
    at("won").hide();
    runFrames();
    EXPECT_TRUE(won()) << "the check in every frame ignores the pause";
}

TEST_F(MiniGamePipeline, AParentCanForgetAClickOrderAtItsFirstWrongTap) {
    start("MiniGameClickOrderCompletionCheck: {CorrectOrder: [b, a, c]}",
          "RecordClickOrder: true, ParentControllers: other",
          "MiniGameController: {}, MiniGameExcludeClickOrderCheck: {order: .., checkController: ..},"
          "MiniGameSetOtherController: {gameController: .., ClearClickOrder: true}");
    // The order wanted is b, a, c. The first b fits and c is wrong, which empties the order, so
    // the next b and a are its first two entries and the c below completes it. Without the
    // clearing the order would be b, c, b, a, c and could not match.
    play("bcba");
    EXPECT_FALSE(won());
    play("c");
    EXPECT_TRUE(won());
    play("a");
    EXPECT_TRUE(controller().ClickOrder.empty()) << "one too many is wrong too";
}

TEST_F(MiniGamePipeline, AChildCanFeedItsParentsClickOrder) {
    // The tapped game has no completion check of its own: "other" receives the taps, checks them
    // and shows the object. The paths in its settings start from "other", hence the "../".
    // ActiveGO and InactiveGO name the same object, which must end up active.
    start("MiniGameSendClickOrderClick: {gameController: other}", "ParentControllers: other",
          "MiniGameController: {}, MiniGameClickOrderCompletionCheck: {CorrectOrder: [../c, ../a]},"
          "MiniGameCompleteSetActivation: {ActiveGO: ../won, InactiveGO: ../won}");
    play("c");
    EXPECT_FALSE(won());
    play("a");
    EXPECT_TRUE(won());
}

TEST_F(MiniGamePipeline, AMemberWithoutWhatItRegistersWithSaysSo) {
    for (const auto& [member, missing] : {std::pair{"MiniGameSwapClick", "MiniGameController"},
                                          {"MiniGameNormalSwapBehavior", "MiniGameSwapClick"},
                                          {"MiniGameSetUpNodeStateByRotation", "MiniGameNodeStateSetUp"}}) {
        // The member is alone on its object, so the partner that it looks for is missing, and the
        // error must name that partner.
        spawn(fmt::format("{}: {{}}", member));
        EXPECT_THAT(takeErrors(), HasSubstr(fmt::format("找不到{}", missing)));
    }
}

TEST_F(MiniGamePipeline, TheContentCheckFindsGamesThatCannotWork) {
    const std::string savedSwap =
        "MiniGameSwapClick: {}, MiniGameNormalSwapBehavior: {}, MiniGameNodeSpriteSQLOperation: "
        "{LevelInGame: 1}";
    // An empty problem stands for a game that must pass without any report. The pairs differ in
    // one detail: parents that lead back to the game or to themselves are refused, while the same
    // parent listed twice is fine.
    const struct {
        std::string yaml, problem;
    } cases[] = {
        {"MiniGameSwapClick: {}", "has no MiniGameController"},
        {"MiniGameCompleteClickButton: {clickButton: .}", "has no MiniGameController"},
        {"MiniGameSetUpNodeStateByRotation: {}", "has no MiniGameNodeStateSetUp"},
        {yamlOf(savedSwap), "only one node of a swap"},
        {yamlOf(savedSwap + ", MiniGameSaveAllNodeSpriteSQLOperation: {operation: .}"), ""},
        {yamlOf("", "ParentControllers: other", "MiniGameController: {ParentControllers: ..}"), "lead back"},
        {yamlOf("", "ParentControllers: other", "MiniGameController: {ParentControllers: .}"), "lead back"},
        {yamlOf("", "ParentControllers: [other, other]", "MiniGameController: {}"), ""},
        {yamlOf("MiniGameCompleteClickButton: {clickButton: won}", "CompletionChecksOnUpdate: true"),
         "every frame"},
        {yamlOf("MiniGameSpriteOrderCompletionCheck: {CorrectSpritesOrder: [red]}"), "1 entries for 3 nodes"},
    };
    for (const auto& [yaml, problem] : cases) {
        // The cases share the name "checked", so the template of the case before is released
        // first. The object built from it has already gone with its scope.
        templates().freeUnused();
        resources().addTemplate("checked", yaml);
        const std::unique_ptr<Object> built = templates().build("checked");
        ContentReport report;
        for (const Component& component : built->getAllBelow<Component>()) component.check(report);
        // This line decides the cases without a problem, because the empty text that the next one
        // looks for is found in any report.
        EXPECT_EQ(report.problems.empty(), problem.empty()) << yaml;
        EXPECT_THAT(join(report.problems, "\n"), HasSubstr(problem));
    }
}

}  // namespace
}  // namespace sb
