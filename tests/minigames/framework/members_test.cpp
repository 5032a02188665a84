/*
 * Tries the parts that a mini-game is put together from: click behaviours, completion checks,
 * set-ups, what follows a completion, and saved sprites. A test names the parts in YAML for
 * start(), taps the nodes a, b and c, and compares pictures, texts, angles or the click order.
 * start() replaces the game before it, so a loop can begin afresh with each round. Saved records
 * outlast the game, and the last test depends on that.
 */
#include <set>

#include "core/save/records.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mini_game_test.h"

namespace sb {
namespace {

using MiniGameMembers = MiniGameTest;

TEST_F(MiniGameMembers, EachKindOfGameIsWonByItsLastTapAndNoEarlier) {
    // The texts start as x, which is not in the list, so four taps take a through p, q, p to q,
    // and one takes c to p. In the game of states, a goes from 2 round to 0 because maxState is 3,
    // while b needs two taps to get from 0 to 2.
    const struct {
        // With MaxClickOrderCount 2 the taps "cabcab" count as the pairs ca, bc and ab, so the
        // last one wins. If the order kept the latest two taps instead, "cab" would already win.
        std::string members, settings, taps;
    } games[] = {
        {"MiniGameGeneralTextClick: {Texts: [p, q]}, MiniGameTextOrderCompletionCheck: {CorrectTextsOrder: "
         "[q, x, p]}",
         "", "aaaac"},
        {"MiniGameGeneralPasswordLockClick: {Sprites: [green, blue]},"
         "MiniGameSpriteOrderCompletionCheck: {CorrectSpritesOrder: [green, blue, green]}",
         "", "abc"},
        {"MiniGameSwitchAcitivationClick: {}, MiniGameActivationCompletionCheck: {Activations: [true, false, "
         "true]}",
         "", "baaacb"},
        {"MiniGameNodeStateSetUp: {maxState: 3, NodeStates: [2, 0, 1]}, MiniGameIncreaseNodeStateClick: {},"
         "MiniGameNodeStatesCompletionCheck: {CorrectState: [0, 2, 1]}",
         "", "bab"},
        {"MiniGameClickOrderCompletionCheck: {CorrectOrder: [a, b]}",
         "RecordClickOrder: true, MaxClickOrderCount: 2", "cabcab"},
        {"MiniGameSwapClick: {}, MiniGameNormalSwapBehavior: {},"
         "MiniGameSpriteOrderCompletionCheck: {CorrectSpritesOrder: [red, blue, green]}",
         "", "aabc"},
        {"MiniGameSwapClick: {}, MiniGameIndexSwapBehavior: {nodeSprites: [{sprites: [red, white]},"
         "{sprites: [blue, green]}]}, MiniGameSpriteOrderCompletionCheck: {CorrectSpritesOrder: [white, "
         "blue, blue]}",
         "", "ab"},
        {"MiniGameSetSpritesClick: {sprites: [white], Gos: [c]}, MiniGameClickOrderCompletionCheck: {},"
         "MiniGameSpriteOrderCompletionCheck: {CorrectSpritesOrder: [red, green, white]}",
         "RecordClickOrder: true", "a"},
        {"MiniGameAlwaysTrueCheck: {}, MiniGameClickOrderCompletionCheck: {CorrectOrder: [a, b]}",
         "RecordClickOrder: true, NeedAllComplete: true", "ab"},
    };
    // In the swap game the second tap on a takes back its choice, so b and c change places. In the
    // index swap a and b exchange positions in their own lists: a goes from 0 to 1 and turns
    // white, b from 1 to 0 and turns blue. Without NeedAllComplete one fulfilled check is enough,
    // as in the game won by the single tap "a".
    for (const auto& [members, settings, taps] : games) {
        start(members, settings);
        // For a game of one tap this plays nothing, and the check below then shows that it is not
        // won from the start.
        play(taps.substr(0, taps.size() - 1));
        // The object stays visible once it is shown, so a win at an earlier tap would still be
        // seen here.
        EXPECT_FALSE(won()) << members;
        play(taps.substr(taps.size() - 1));
        EXPECT_TRUE(won()) << members;
    }
}

TEST_F(MiniGameMembers, AWheelComesBackToItsPlaceHoweverUnevenTheFrames) {
    start(
        "MiniGameGeneralPasswordLockClick: {Sprites: [red, white], Duration: 200, AutoGenerateMovement: true,"
        "MoveDistance: 80}");
    tap("a");
    // In the middle of the movement the node slides down with the next picture on its child
    // "Next", while the node itself still shows the old one.
    runFrames(3);
    EXPECT_LT(at("a").position.y, -10);
    EXPECT_EQ(spriteOf(at("a/Next"))->name(), "white");
    EXPECT_EQ(pictures(), "red green blue");

    // One frame as long as the whole movement carries it past its end. The picture must change and
    // the node return to its place, not overshoot by the surplus time.
    engine().runFrame(0.2);
    EXPECT_EQ(pictures(), "white green blue");
    wait(0.3);
    EXPECT_THAT(at("a").position, IsNear(Vec2{-200, 0}));
}

TEST_F(MiniGameMembers, ATapOnAClearPartOfANodePassesThrough) {
    start("MiniGameAlphaHitTestMinimumThresholdSetUp: {alphaHitTestMinimumThreshold: 0.5}",
          "RecordClickOrder: true");
    // Just the left pixel is made opaque. Node b lies at the centre, so x = 30 falls on the clear
    // half, below the threshold of 0.5, and x = -30 on the opaque one.
    Pixels leftHalf(2, 1);
    leftHalf.at(0, 0) = {255, 255, 255, 255};
    spriteOf(at("b")) = std::make_shared<Sprite>(leftHalf);
    // The text on the node would otherwise catch the tap by itself, whatever the picture is like
    // there.
    at("b").get<Text>()->hit = false;
    tapAt({30, 0});
    EXPECT_TRUE(controller().ClickOrder.empty());
    tapAt({-30, 0});
    EXPECT_EQ(controller().ClickOrder.size(), 1);
}

TEST_F(MiniGameMembers, TimedBehavioursRunSideBySide) {
    start(
        "MiniGameNodeStateSetUp: {maxState: 4, NodeStates: [0, 1, 2]}, MiniGameSetUpNodeStateByRotation: {},"
        "MiniGameRotateClick: {RotateValue: -90, Duration: 200}, MiniGameFadeClick: {TargetValue: 0.5, "
        "Duration: 100},"
        "MiniGameTemporarySetActiveClick: {GO: won, Active: true, Duration: 300}");
    // Node b has state 1, and one step of -90 gives its angle before the first tap.
    EXPECT_EQ(at("b").angle, -90);
    tap("b");
    // Here the object is shown by the tap itself, for 300 ms, and not by a completion.
    EXPECT_TRUE(won());
    // The three times of 100, 200 and 300 ms run together, so 0.35 s is past the longest. One
    // after another they would need 0.6 s.
    wait(0.35);
    EXPECT_FALSE(won());
    EXPECT_EQ(at("b").angle, -180);
    EXPECT_EQ(imageOf(at("b")).color.a, 0.5f);
}

TEST_F(MiniGameMembers, TheFocusMarksEveryOtherTapAndCompletionCanClearItAway) {
    start(
        "MiniGameFocusClick: {focusSprites: [white, red, green], useSeparateFocusSprite: true},"
        "MiniGameClickOrderCompletionCheck: {CorrectOrder: [b, c, b, a]},"
        "MiniGameCompleteDestroyChild: {DestroyChildGOs: [a, b], DestroyNames: Focus},"
        "MiniGameCompleteSetSprites: {sprites: [white], Gos: [a]}",
        "RecordClickOrder: true");
    play("bc");
    // The second tap hides the mark by making it clear and does not destroy it, so it can be shown
    // again at the third. Red is the second focus sprite, as b is the second node.
    EXPECT_EQ(spriteOf(at("b/Focus"))->name(), "red");
    EXPECT_EQ(imageOf(at("b/Focus")).color.a, 0);
    EXPECT_FALSE(game->find("c/Focus"));
    play("b");
    EXPECT_EQ(imageOf(at("b/Focus")).color.a, 1);
    play("a");
    // The fourth tap completes the order b, c, b, a. The completion destroys the marks below a and
    // b and gives a the white picture, as the next line shows.
    EXPECT_FALSE(game->find("b/Focus"));
    EXPECT_EQ(pictures(), "white green blue");
}

TEST_F(MiniGameMembers, ADealIsNeverSolvedUnlessEveryDealIs) {
    const std::string check = "MiniGameSpriteOrderCompletionCheck: {CorrectSpritesOrder: [red, red, red]},";
    std::set<std::string> deals;
    for (int i = 0; i < 100; ++i) {
        start(check + "MiniGameGeneralSprtesSetUp: {Sprites: [red, blue], spriteOrderCompletionChecks: .}");
        deals.insert(pictures());
    }
    // Two sprites on three nodes allow 2 * 2 * 2 = 8 deals, and the solved one is left out. If the
    // other seven are equally likely, a hundred deals miss one of them about once in a million
    // runs.
    EXPECT_EQ(deals.size(), 7u);
    EXPECT_FALSE(deals.contains("red red red"));

    // With p as the only text each deal is the solved one, so dealing again would not end. The
    // set-up must report this in a single line and still give the nodes their text.
    start(
        "MiniGameTextOrderCompletionCheck: {CorrectTextsOrder: [p, p, p]},"
        "MiniGameGeneralTextSetUp: {Texts: [p], textOrderCompletionChecks: .}");
    EXPECT_EQ(split(trimmed(takeErrors()), '\n').size(), 1);
    EXPECT_TRUE(wasLogged("however it is dealt"));
    EXPECT_EQ(textOf(at("c")), "p");
}

TEST_F(MiniGameMembers, SetUpsRunAgainEachTimeThatTheGameIsHiddenOrShown) {
    start(
        "MiniGameNodeStateSetUp: {SetUpType: OnEnable, maxState: 2, NodeStates: [0, 0, 0]},"
        "MiniGameClearClickOrderSetUp: {SetUpType: OnDisable}, MiniGameIncreaseNodeStateClick: {},"
        "MiniGameNodeStatesCompletionCheck: {CorrectState: [1, 1, 0]}",
        "RecordClickOrder: true");
    // The first round leaves the states 1, 0, 0. Hiding then empties the click order and showing
    // sets the states back to 0, so the second round ends at 0, 1, 0. Had the states survived, its
    // tap on b would have won.
    for (const char* taps : {"a", "b"}) {
        game->hide();
        EXPECT_TRUE(controller().ClickOrder.empty());
        game->show();
        play(taps);
    }
    EXPECT_FALSE(won());
    // This tap comes without hiding in between, so the states reach 1, 1, 0.
    play("a");
    EXPECT_TRUE(won());
}

TEST_F(MiniGameMembers, SavedSpritesReplaceTheDealAndADamagedRecordCountsAsNone) {
    const std::string members =
        "MiniGameGeneralSprtesSetUp: {Sprites: [white]}, MiniGameGeneralPasswordLockClick: {Sprites: [red, "
        "blue]},"
        "MiniGameNodeSpriteSQLOperation: {LevelInGame: 3, SceneInLevel: 2, Key: lock, sprites: [blue, red]}";
    start(members, "clickGroup: [{ClickGO: a, GroupGOs: [c]}]");
    // The tap on a turns a and its group member c from white to red, and the tap on c takes c on
    // to blue. Node b keeps the white that was dealt.
    play("ac");
    start(members);
    EXPECT_EQ(pictures(), "red white blue");
    // A record holds the position in the list of the saving part, which is [blue, red], so red is
    // 1. Its key is "lock" followed by the name of the node.
    EXPECT_EQ(SQLManager::GetOtherInfo("locka", "", 3, 2), "1");

    // The list has two entries, so 0 and 1 are valid. Tried are the position just past the end,
    // two negative ones, a word, and a number too large for 32 bits. Just a falls back to the
    // dealt white, while c still gets its saved blue.
    for (const char* damaged : {"2", "-1", "-7", "one", "99999999999"}) {
        SQLManager::SetOtherInfo("locka", damaged, 3, 2);
        start(members);
        EXPECT_EQ(pictures(), "white white blue") << damaged;
    }
}

}  // namespace
}  // namespace sb
