/*
 * Weighs and pours through the puzzles for balances, scales and water vessels, checking angles,
 * saved amounts and what is left in the inventory. Several of these actions take time, so the
 * tests either settle between steps or cut in on purpose, by hiding the puzzle or tapping again in
 * mid-action, to show that nothing is lost or counted twice. Water amounts live in the save, and
 * the tests set them there directly.
 */
#include "core/level/level_manager.h"
#include "puzzles/measuring/water_holders.h"
#include "support/game_test.h"

namespace sb {
namespace {

using Items = List<std::string>;

class Measuring : public GameTest {
protected:
    /// Weighing out the meat marks hint page 1.
    void openBalance() {
        // The pan buttons call PutWeight with true for the left and false for the right. The
        // leading slash in returnBtn names an object outside the balance, which the tests watch as
        // "return".
        openCloseUp(R"(
          - name: balance
            BalanceController: {PutItemName: meat, returnBtn: /return, weightsOnLeft: beam/left/weights,
                                weightsOnRight: beam/right/weights, item: beam/meat, addItemClick: add}
            children:
              - name: beam
                children:
                  - name: $item
                    repeat: {each: [left, right]}
                    children:
                      - {name: marker, active: false}
                      - {name: weights, children: [{name: $i, repeat: {count: 7}, active: false}]}
                  - {name: meat, active: false}
              - name: row
                children:
                  - {name: w$i, repeat: {count: 7, step: [80, 0]}, at: [-240, -200], size: 70, Hotspot: {},
                     WeightScript: {}, children: [{name: lit, active: false}]}
              - {name: success, active: false, baseGuizi: {OverChangeHelpPage: 1}, Button: {onClick: {call: onOpen}}}
              - {name: add, size: 70, Hotspot: {}, Button: {onClick: {call: PutItem, on: ..}}}
              - {name: prompt}
              - {name: toLeft, at: [-200, 0], size: 70, Hotspot: {}, Button: {onClick: {call: PutWeight, on: .., with: true}}}
              - {name: toRight, at: [200, 0], size: 70, Hotspot: {}, Button: {onClick: {call: PutWeight, on: .., with: false}}}
              - {name: clear, at: [0, 200], size: 70, Hotspot: {}, Button: {onClick: {call: RemoveItem, on: ..}}}
        )");
        give("meat");
    }
    // Picks a weight from the row and then a pan, and waits for the beam to come to rest. A test
    // that needs the beam still moving must tap the two itself.
    void put(const std::string& weight, const std::string& pan) {
        tap(weight);
        tap(pan);
        settle();
    }
    void addMeat(int units) {
        select("meat");
        for (int i = 0; i < units; ++i) {
            tap("add");
            settle();
        }
    }
};

// The second tap on toRight has no newly picked weight behind it and must add nothing. The pan
// turns by -10 as the beam turns by 10, so it hangs level. With weights on, the meat cannot be
// added; with meat on, the left pan refuses w1, which stays in the row.
TEST_F(Measuring, TheBalanceCountsEachWeightOnceAndKeepsItemAndWeightsApart) {
    openBalance();
    put("w1", "toLeft");
    put("w4", "toLeft");
    EXPECT_FALSE(isShown("add"));
    put("w3", "toRight");
    tap("toRight");
    settle();
    EXPECT_EQ(shown("beam").angle, 10);
    EXPECT_EQ(shown("beam/left").angle, -10);

    tap("clear");
    // While the beam swings back the way out is hidden; it returns once the balance has come to
    // rest.
    EXPECT_FALSE(isShown("return"));
    settle();
    EXPECT_EQ(shown("beam").angle, 0);
    EXPECT_TRUE(isShown("w3") && isShown("add") && isShown("return"));
    EXPECT_FALSE(pageDone(1));

    addMeat(9);
    EXPECT_NEAR(shown("beam/meat").scale.x, 0.62, 0.001);
    put("w1", "toLeft");
    EXPECT_TRUE(isShown("w1"));
}

// One unit balances w6 and w7, yet a level beam is not enough, since four units are wanted. With
// four units against w1 and w4 the balance is hidden before it comes to rest, and the meat stays
// in the inventory until it is shown again and can finish.
TEST_F(Measuring, TheBalanceWantsFourUnitsAndWaitsUntilItIsShown) {
    openBalance();
    addMeat(1);
    put("w6", "toRight");
    put("w7", "toRight");
    EXPECT_EQ(shown("beam").angle, 0);
    EXPECT_FALSE(pageDone(1));
    tap("clear");

    addMeat(4);
    put("w1", "toRight");
    tap("w4");
    tap("toRight");
    Object& balance = shown("balance");
    balance.hide();
    wait(1);
    EXPECT_EQ(inventory(), Items{"meat"});
    balance.show();
    settle();
    EXPECT_TRUE(pageDone(1));
    EXPECT_EQ(inventory(), Items{});
    EXPECT_TRUE(isShown("w1") && !isShown("beam/meat"));
}

// Weight 2 is put on twice and weight 1, which was not put on, is taken back. The needle must
// stand as it does for weight 2 alone.
TEST_F(Measuring, TheScaleCountsAWeightOnce) {
    openCloseUp("- {name: scale, use: puzzles/powder_scale/powder_scale}");
    for (const char* method : {"FaMaClick", "FaMaClick"}) shown("scale").call(method, 2);
    shown("scale").call("FaMaBackClick", 1);
    settle();
    EXPECT_EQ(shown("needle").angle, -8);
}

// The can starts full at 500 and the bottle holds 800. Filling the bottle moves 100 across, which
// leaves 400 and 900. After the can is cleared, the sum of 900 is the bottle alone.
TEST_F(Measuring, WaterAmountsFollowTheSave) {
    enterLevel(14);
    const WaterHolder& can = CanScript::Instance();
    const WaterHolder& bottle = ShampooScript::Instance();
    can.FillToFull();
    bottle.setCurrentAmount(800);
    bottle.Fill();
    EXPECT_EQ(can.CurrentAmount(), 400);
    EXPECT_EQ(bottle.item(), "g2_s10_FullShampooBottle");

    openCloseUp("- {name: found, clearWaterData: {itemName: 1}}");
    EXPECT_EQ(can.CurrentAmount() + bottle.CurrentAmount(), 900);
    // A text, one more than the can holds, and a negative number: each of them is read as an empty
    // can.
    for (const char* damaged : {"full", "501", "-5"}) {
        SQLManager::SetOtherInfo("CanValue", damaged, 1, 9);
        EXPECT_EQ(can.CurrentAmount(), 0) << damaged;
    }
    SQLManager::DeleAll();
    // The bottle object is the same as before, so a 0 here shows that its amount is read from the
    // save and not kept in memory.
    EXPECT_EQ(bottle.CurrentAmount(), 0);
}

TEST_F(Measuring, ASinkHiddenInMidPourLosesNothingAndWorksAgain) {
    openCloseUp("- {name: sink, use: puzzles/priming_sink/priming_sink, with: {back: /return}}");
    give("g2_s10_EmptyCan");
    use("g2_s10_EmptyCan", "sink/tap");
    EXPECT_FALSE(isShown("return"));
    Object& sink = shown("sink");
    sink.hide();
    sink.show();
    wait(3);
    EXPECT_TRUE(isShown("return"));
    EXPECT_EQ(inventory(), Items{"g2_s10_EmptyCan"});

    // Let go at the start of the pour, the can is taken up again for the next.
    use("g2_s10_EmptyCan", "sink/tap");
    tap("sink/tap", 2);
    wait(3);
    EXPECT_EQ(inventory(), Items{"g2_s10_FullCan"});
}

// A vessel at the tap is let go at once, so that its viewer cannot be opened on what it held before the fill.
TEST_F(Measuring, AVesselAtTheTapIsLetGoWhileItFills) {
    openCloseUp("- {name: sink, use: puzzles/priming_sink/priming_sink, with: {back: /return}}");
    give("g2_s10_EmptyCan");
    use("g2_s10_EmptyCan", "sink/tap");
    EXPECT_EQ(gameSceneManager::instance->selectedItem(), "");
    wait(3);
    EXPECT_EQ(inventory(), Items{"g2_s10_FullCan"});
}

// The full glass is among the useItems and is still refused, because the amount decides. The first
// dose survives the restart, so the large glass, now saved with 7, brings the second and
// completes. A third dose is not taken and its glass stays in the inventory.
TEST_F(Measuring, TheReceiverTakesTwoDosesAndNoMore) {
    const std::string small = "g6_9ml量杯_中", large = "g6_14ml量杯_中", full = "g6_9ml量杯_满";
    enterLevel();
    SQLManager::SetOtherInfo("shuiStep", "22", 1, 1);
    SQLManager::SetOtherInfo("shui_9ml", "7", 1, 1);
    SQLManager::SetOtherInfo("shui_14ml", "8", 1, 1);
    Object& panel = openCloseUp(fmt::format(
        "[{{name: refused, active: false}}, {{name: plate, size: 99, Hotspot: {{}}, daoshui7ml: "
        "{{ClickBtn: ., useItems: [{}, {}, {}], OverChangeHelpPage: 1, noNothingToPutOBJ: ../refused}}}}]",
        small, large, full));
    const Handle<Object> refused = panel.find("root/refused");
    // Each glass in turn: refused and answered unless it holds exactly 7.
    for (const auto& [glass, taken] : {std::pair{full, false}, {large, false}, {small, true}}) {
        // Hidden before each glass, so that an answer to the one before cannot pass for an answer
        // to this one.
        refused->hide();
        give(glass);
        use(glass, "plate");
        EXPECT_EQ(refused->active(), !taken) << glass;
    }
    EXPECT_EQ(inventory(), (Items{full, large}));
    EXPECT_FALSE(pageDone(1));

    SQLManager::SetOtherInfo("shui_14ml", "7", 1, 1);
    restartGame();
    use(large, "plate");
    EXPECT_TRUE(pageDone(1));
    give(small);
    use(small, "plate");
    EXPECT_EQ(inventory(), (Items{full, small}));
}

TEST_F(Measuring, TheTeaTrayTakesOnePourASecond) {
    openCloseUp("- {name: tray, use: puzzles/tea_mugs/tea_mugs}");
    give("s1_chahu");
    use("s1_chahu", "mug1");
    // Forgets the sounds of the first pour, so that the error heard below can come just from the
    // second tap.
    forgetSounds();
    tapAt({-137, -73});  // The second mug, while the pot still pours into the first.
    wait(0.3);
    screenshot("tea-mugs-stream");
    EXPECT_TRUE(isShown("pour1"));
    EXPECT_FALSE(isShown("pour2"));
    EXPECT_TRUE(heard("music/error"));  // Refused aloud, not lost without a sound.
}

}  // namespace
}  // namespace sb
