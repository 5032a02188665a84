/*
 * Opens machines that trade, dye, weigh or take apart items, and plays them with rushed taps and
 * with records written by hand. A test loads a machine's own puzzle with a few fields changed,
 * uses items on its parts and compares the bar with the text the machine has saved. Most machines
 * save at the tap and animate afterwards, so the checks look for items that are lost, doubled or
 * shown after they were taken back.
 */
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

/// What the machines' scripts cannot show: hasty taps, damaged saves and records that no player sees.
class TradingMachines : public OperationTest {
protected:
    // The machine's name serves as both folder and file of its puzzle. The changes are spliced in
    // as further fields of the object.
    void open(const std::string& machine, const std::string& changes = "") {
        openCloseUp(fmt::format("[{{name: op, use: puzzles/{0}/{0}, {1}}}]", machine, changes));
    }
    // Writes the record behind the machine's back and enters the level again, because only then is
    // it loaded.
    void reopenWith(const std::string& key, const std::string& text) {
        SQLManager::SetOtherInfo(key, text, 1, 1);
        reenterLevel();
    }
    // The question mark stands for a missing record and so keeps it apart from an empty one.
    static std::string saved(const std::string& key) { return SQLManager::GetOtherInfo(key, "?", 1, 1); }
};

TEST_F(TradingMachines, TheBenchTakesApartOnlyAKnownKeyOnAnEmptyJig) {
    open("key_bench");
    giveAll("g3_key31,g3_key16,g3_key9");
    // The first key is not one the bench knows, and it stays. The second is taken apart into a
    // head and one tooth. The third finds the jig occupied and stays too.
    for (const char* key : {"g3_key31", "g3_key16", "g3_key9"}) {
        use(key, "btn/4");
        wait(0.35);
    }
    EXPECT_EQ(bar(), "g3_key31,g3_key9");
    EXPECT_EQ(SQLManager::GetPutItemState_canGet("key_bench", 1, 1, ""),
              "g3_yaoshitou2,g3_sui_key1,null,null");
}

// A key would be laid out over four slots, and here the fourth is gone. It has to be refused
// before it is consumed.
TEST_F(TradingMachines, ABenchWithoutFourSlotsKeepsNoKey) {
    open("key_bench", "g3_keyop: {itemCount: 3}, children: [{name: itemRoot, remove: ['4']}]");
    give("g3_key1");
    use("g3_key1", "btn/1");
    EXPECT_EQ(uses("g3_key1"), 1);
}

TEST_F(TradingMachines, TwoTeethAlikeMakeNoKeyAndBothComeBack) {
    open("key_bench");
    give("g3_yaoshitou1");
    give("g3_sui_key1", 2);
    for (int slot = 1; slot <= 3; ++slot) {
        use(slot == 1 ? "g3_yaoshitou1" : "g3_sui_key1", fmt::format("btn/{}", slot));
        wait(0.35);
    }
    // The first button yields no key, as both teeth are the same. The other two take the teeth
    // back, which restores both uses, while the head stays in slot 1.
    for (const char* button : {"GetBtn", "btn/3", "btn/2"}) {
        tap(button);
        wait(0.35);
    }
    settle();
    EXPECT_EQ(bar(), "g3_sui_key1");
    EXPECT_EQ(uses("g3_sui_key1"), 2);
}

TEST_F(TradingMachines, HastyPressesDyeOneBallOnce) {
    open("dye_vat", "g3_changeColor: {CallOverMethodString: 99, codes: ['0001', '1000', '0002', '0003']}");
    giveAll("g3_whiteBall1,g3_redBall1,g3_redBall3,g3_redBall");
    tap("dial1");
    use("g3_whiteBall1", "put");
    tap("ok");
    // The vat is already at work: turning the dial or pressing again must neither change the
    // colour nor dye the ball a second time.
    tap("dial1");
    for (int i = 0; i < 3; ++i) tap("ok");
    wait(2.1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(saved("changeColor"), ",g3_redBall");
    // The vat still holds the finished ball, so this one is refused and stays in the bar.
    use("g3_redBall1", "put");
    tap("get");
    settle();
    // The bar already holds three red balls, and the new one comes out as g3_redBall2, a name not
    // yet among them.
    EXPECT_EQ(bar(), "g3_redBall1,g3_redBall3,g3_redBall,g3_redBall2");
}

TEST_F(TradingMachines, ADialThatMatchesNoCodeSaysTheBallIsBleached) {
    open("dye_vat",
         "g3_changeColor: {codes: ['0001', '1000', '0002', '0003'], bleached: note}, "
         "children: [{name: note, active: false}]");
    giveAll("g3_whiteBall1,g3_whiteBall2");
    // The first pass dials a listed code. The tap on dial2 in the second leaves a setting that is
    // not in the list, and only then does the note appear.
    for (const bool matches : {true, false}) {
        use(matches ? "g3_whiteBall1" : "g3_whiteBall2", "put");
        tap(matches ? "dial1" : "dial2");
        tap("ok");
        settle();
        EXPECT_EQ(isShown("note"), !matches);
        // Empties the vat, which would otherwise refuse the next ball.
        tap("get");
        settle();
    }
}

TEST_F(TradingMachines, TheSocketsHoldTheirBallsOnceTheyHaveFreedTheDoor) {
    // As in a level that leaves the sockets in sight instead of covering them.
    open("ball_door", "g3_door: {CallOverMethodString: 99, 完成后要打开的物体列表: []}");
    giveAll("g3_greenBall1,g3_redBall1,g3_yellowBall1,g3_blueBall1");
    int socket = 0;
    for (const char* ball : {"g3_greenBall1", "g3_redBall1", "g3_yellowBall1", "g3_blueBall1"}) {
        use(ball, fmt::format("socket{}", ++socket));
        wait(0.5);
    }
    settle();
    EXPECT_EQ(completions, 1);
    // After completion a socket no longer gives its ball back, so the bar stays empty.
    tap("socket4");
    settle();
    EXPECT_EQ(bar(), "");
}

TEST_F(TradingMachines, ASocketIgnoresASecondBallWhileTheFirstFlies) {
    open("ball_door");
    giveAll("g3_redBall2,g3_blueBall1");
    use("g3_redBall2", "socket2");
    use("g3_blueBall1", "socket2");
    // One entry for each of the four sockets. The ball is recorded while it still flies, which is
    // why the second one finds the socket taken.
    EXPECT_EQ(saved("g3_door"), ",g3_redBall2,,");
    EXPECT_EQ(uses("g3_blueBall1"), 1);
}

TEST_F(TradingMachines, TheScalesWaitForTheirPrerequisitesAndCompleteAtEveryStart) {
    open("galley_scales", "g9_tianping: {CallOverMethodString: 99, isCheck: true, checkStringList: [5]}");
    // One entry is a path and not an item, and loading has to cope with it. This side needs no
    // reload of its own, because writing the other side reloads both.
    SQLManager::SetOtherInfo("g9_tianping_left", "g9_dao,../beam,g9_guanzi,", 1, 1);
    reopenWith("g9_tianping_right", "g9_guolan,g9_maikefeng,");
    give("g9_dao");
    use("g9_dao", "beam/left");
    settle();
    EXPECT_EQ(uses("g9_dao"), 1);
    EXPECT_EQ(completions, 0);
    setFlag(5);
    // Nothing is laid after the flag is set: the scales complete from their saved load on entering
    // the level, and the tap on the right pan then takes nothing back.
    reenterLevel();
    tap("beam/right");
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar(), "g9_dao");
}

TEST_F(TradingMachines, TheCribTakesOneItemAtATimeAndForgetsAnUnknownOffer) {
    open("tool_crib");
    reopenWith("g13_zhihuan_choose", "g3_daozi,nonsense");
    giveAll("g13_pen,g3_zhi2");
    use("g13_pen", "hatch");
    // The hatch is busy with the pen, so the second item is refused and stays in the bar.
    use("g3_zhi2", "hatch");
    EXPECT_EQ(bar(), "g3_zhi2");
    // The record ends with two tools, and neither entry of the damaged offer is left in it.
    EXPECT_EQ(saved("g13_zhihuan_choose"), "g3_jiandao,g3_luosidao");
}

TEST_F(TradingMachines, TheCabinetGivesTheToolEvenBeforeTheDiscHasLanded) {
    open("trading_cabinet");
    give("g5_guandie");
    use("g5_guandie", "clickRoot/g5_guandie");
    // The tap comes while the disc is in the air. The tool is handed out at once, and the landing
    // must not show the disc or the tool afterwards.
    tap("clickRoot/g5_guandie");
    wait(2);
    EXPECT_EQ(bar(), "g5_gongju");
    EXPECT_FALSE(isShown("showRoot/g5_guandie"));
    EXPECT_FALSE(isShown("showRoot/g5_gongju"));
}

TEST_F(TradingMachines, ADiscTakenBackInMidAirIsNotShownAndUndoesItsFlag) {
    enterLevel(15);
    open("disc_player");
    SQLManager::ChangeOPState("disc_playing", 15, 1, true);
    give("g5_guandie");
    tap("op/click");
    use("g5_guandie", "click1");
    // Set at the tap and not on landing, so taking the disc back in mid-air has to undo it as
    // well.
    EXPECT_EQ(SQLManager::GetOverGuiZi(15, 1, 20), 1);
    tap("click1");
    wait(2);
    EXPECT_TRUE(isShown("op/open"));
    EXPECT_FALSE(isShown("gd"));
    EXPECT_EQ(bar(), "g5_guandie");
    EXPECT_EQ(SQLManager::GetOverGuiZi(15, 1, 20), 0);
    // True was written above and is also the fallback here, so false can only come from the
    // machine having saved it.
    EXPECT_FALSE(SQLManager::GetOPState("disc_playing", 15, 1, true));
}

}  // namespace
}  // namespace sb
