/*
 * Operates control panels, wiring boards and other devices inside a close-up and checks what they
 * display and when they complete. Many tests build the device from a component name through
 * `open`, while others load a ready puzzle with `use:` and add to it. Saved values are written
 * before the puzzle is opened, so that it starts from them, and several tests feed it a damaged
 * value to see which state it falls back to.
 */
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace sb {
namespace {

/// Each device marks hint page 1, and needs a flag that `allow` sets.
class Devices : public GameTest {
protected:
    /// It has the keys "keys/1" to "keys/4", and "ok" and "reStart".
    void open(const std::string& type, const std::string& fields, const std::string& children) {
        // `children` goes in front of the keys in the same list and a comma follows it, so it must
        // hold at least one entry. The faces start at 8, which puts a digit wheel two taps from
        // its wrap to 0.
        openCloseUp(fmt::format(
            R"(- {{name: device, {}: {{isCheck: true, checkStringList: '7', OverChangeHelpPage: 1, {}}}, children: [{},
                  {{name: keys, children: [{{name: $i, repeat: {{count: 4, step: [80, 0]}}, size: 70, Hotspot: {{}},
                                            children: [{{name: face, Text: {{text: "8"}}}}]}}]}},
                  {{name: $item, repeat: {{each: [ok, reStart], step: [80, 0]}}, at: [0, -200], size: 70, Hotspot: {{}}}}]}})",
            type, fields, children));
    }
    void allow() { SQLManager::SaveOverGuiZi(1, 1, 7, 1); }
    void press(const std::string& keys) {
        for (const char key : keys) tap(fmt::format("keys/{}", key));
    }
    std::string textOf(const std::string& path) { return shown(path).get<Text>()->text; }
};

// The answer follows the names of the keys and not their order in btns. From 8, two taps bring
// keys/1 to 0 and one tap brings keys/2 to 9, which is the answer, but the flag is missing. Ten
// more taps then turn keys/1 once round to 0 with the flag set.
TEST_F(Devices, CabinetWheelsWrapAndFlash) {
    open("g5_chuGuiPassword", "btns: [keys/2, keys/1], shows: marks, answer: [0, 9]",
         "{name: marks, children: [{name: $i, repeat: {count: 2}, color: '#ffffff00', hit: false}]}");
    press("112");
    wait(0.15);
    EXPECT_GT(shown("marks/2").get<Graphic>()->color.a, 0.5);
    EXPECT_EQ(textOf("1/face"), "0");
    EXPECT_FALSE(pageDone(1));
    allow();
    tap("keys/1", 10);
    EXPECT_TRUE(pageDone(1));
}

// The newest digit enters at c1 and pushes the others along, so keying 1, 2, 3 shows 321, while
// the answer is compared in the order of keying. The next key starts an empty display. Of 11231
// the first two fill it to a wrong 111, and 231 then opens the door.
TEST_F(Devices, TheDoorDisplayShiftsAndRestartsWhenFull) {
    open("g5_door", "btns: [keys/1, keys/2, keys/3], show: [c1, c2, c3], answer: '231'",
         "{name: c$i, repeat: {count: 3}, Text: {}}");
    allow();
    press("12");
    EXPECT_FALSE(heard("music/error"));
    press("3");
    EXPECT_EQ(textOf("c1") + textOf("c2") + textOf("c3"), "321");
    EXPECT_TRUE(heard("music/error"));  // A wrong code is answered, not met with silence.
    press("1");
    EXPECT_EQ(textOf("c1") + textOf("c2") + textOf("c3"), "1");
    EXPECT_FALSE(pageDone(1));
    press("11231");
    EXPECT_TRUE(pageDone(1));
}

// Digits 3 and 4 give 3 + 4 = 7, so picture 7 is shown while the number reads 34. A single digit
// is padded to 03 and switches to picture 3.
TEST_F(Devices, TheChannelIsTheSumOfTheDigits) {
    open("g6_yaokongqi", "btns: [keys/3, keys/4], okBtn: ok, resetBtn: reStart, numShow: number, shows: tv",
         "{name: number, Text: {}}, {name: tv, children: [{name: $i, repeat: {count: 9}, active: false}]}");
    press("34");
    tap("ok");
    EXPECT_EQ(textOf("number"), "34");
    EXPECT_TRUE(isShown("tv/7") && pageDone(1));
    tap("reStart");
    press("3");
    tap("ok");
    EXPECT_EQ(textOf("number"), "03");
    EXPECT_TRUE(isShown("tv/3") && !isShown("tv/7"));
}

// Pressing 1 twice counts once, so 112 has tried just two of the three buttons. The picture shown
// is that of the last button pressed.
TEST_F(Devices, EveryButtonOfTheHandSwitchMustBeTried) {
    open("g2_yaokqi", "btns: [keys/1, keys/2, keys/3], showItems: [p1, p2, p3]",
         "{name: p$i, repeat: {count: 3}}");
    allow();
    press("112");
    EXPECT_TRUE(isShown("p2") && !isShown("p1") && !pageDone(1));
    press("3");
    EXPECT_TRUE(pageDone(1));
}

// A, B is entered before the flag is set and must not count afterwards. The order 2, 1 is wrong,
// and the 2 after it makes the last two coins A and B.
TEST_F(Devices, CoinsCountWhenTheyHaveFadedAndAnEarlyAnswerIsForgotten) {
    open("g8_toubiji", "btns: [keys/1, keys/2], shows: [A, B], coin: [coin1, coin2], putBtn: ok, answer: AB",
         R"({name: $item, repeat: {each: [A, B]}, active: false},
            {name: coin$i, repeat: {count: 2}, active: false, Image: {}, children: [{name: glow, Image: {}}]})");
    // An empty slot presses no key, so the put button is tapped with no slot chosen. The wait lets
    // the coin fade, since it counts after that.
    const auto insert = [this](const std::string& slot) {
        press(slot);
        tap("ok");
        wait(1.2);
    };
    insert("");
    insert("1");
    insert("2");
    allow();
    insert("2");
    insert("1");
    EXPECT_FALSE(pageDone(1) || isShown("coin1"));
    insert("2");
    EXPECT_TRUE(pageDone(1));
}

// In a pair the first digit is the source and the second the target. Source 1 moves from target 3
// to target 1, so when 21 asks for target 1 it is already taken and no cord from 2 appears. After
// the reset the same wiring without the stray 11 completes.
TEST_F(Devices, ATargetTakesOneCordAndAStrayOneNeedsTheReset) {
    open("g1_jiedianxian", "", R"(
        {name: $item, repeat: {each: [btn, btn2], step: [0, 100]}, at: [0, 100],
         children: [{name: $i, repeat: {count: 4, step: [80, 0]}, size: 70, Hotspot: {}, btnClick: {}}]},
        {name: $item, repeat: {each: [sele, linkBool]}, children: [{name: $i, repeat: {count: 4}, active: false}]},
        {name: link, children: [{name: $i, repeat: {count: 4}, children: [{name: $i, repeat: {count: 4}, active: false}]}]})");
    const auto wire = [this](const List<std::string>& pairs) {
        for (const std::string& pair : pairs) {
            tap("btn/" + pair.substr(0, 1));
            tap("btn2/" + pair.substr(1));
        }
    };
    allow();
    wire({"13", "11", "21", "34", "42"});
    EXPECT_TRUE(isShown("link/1/1"));
    EXPECT_FALSE(isShown("link/2/1") || isShown("sele/2") || pageDone(1));
    tap("reStart");
    wire({"13", "21", "34", "42"});
    EXPECT_TRUE(pageDone(1));
}

// The answer holds indexes from 0 but the pictures are named from 1, so index 1 for t1 means hue2
// and picture t1/2. With no hue chosen both terminals take the first, which is right for t2 alone.
// Wiring t1 again replaces its picture.
TEST_F(Devices, TerminalsTakeTheChosenColourOrTheFirst) {
    open("dianXian", "select: [hue1, hue2], btns: [keys/1, keys/2], shows: [t1, t2], answer: [1, 0]", R"(
        {name: hue$i, repeat: {count: 2, step: [80, 0]}, at: [0, 100], size: 70, Image: {}},
        {name: t$i, repeat: {count: 2}, children: [{name: $i, repeat: {count: 2}, active: false}]})");
    allow();
    press("12");
    EXPECT_TRUE(isShown("t1/1") && !pageDone(1));
    tap("hue2");
    EXPECT_EQ(shown("hue2").get<Graphic>()->color.a, 1);
    press("1");
    EXPECT_TRUE(isShown("t1/2") && !isShown("t1/1") && pageDone(1));
}

// The drag swaps the pictures of panes 2 and 3, and showing the lock again puts the starting ones
// back. The last check matters because a swapped picture left on would lie in the same cell as the
// restored one.
TEST_F(Devices, ASwipeLockShownAgainHasOnePictureInEachCell) {
    openCloseUp("- {name: lock, use: puzzles/frosted_panel/frosted_panel}");
    drag("panes/2", "panes/3");
    EXPECT_TRUE(isShown("2/wiped") && isShown("3/frost"));
    Object& lock = shown("lock");
    lock.hide();
    lock.show();
    EXPECT_TRUE(isShown("2/frost") && isShown("3/wiped"));
    EXPECT_FALSE(isShown("2/wiped") || isShown("3/frost"));
}

// The saved text has to be in place before the stamp opens. From a blank stamp these six sockets
// make the pattern of flag 99; one socket more breaks the pattern, and the flag must go back to 0
// instead of staying set.
TEST_F(Devices, ADamagedStampIsBlankAndItsFlagFollowsThePattern) {
    enterLevel(10);
    SQLManager::SetOtherInfo("g7_yinzhang", "0,0,x", 10, 0);
    openCloseUp("- {name: stamp, use: puzzles/customs_stamp/customs_stamp}");
    for (const int socket : {1, 3, 4, 6, 7, 9}) tap(fmt::format("socket{}", socket));
    EXPECT_EQ(SQLManager::GetOverGuiZi(10, 1, 99), 1);
    EXPECT_EQ(SQLManager::GetOverGuiZi(10, 1, 100), 0);
    tap("socket2");
    EXPECT_EQ(SQLManager::GetOverGuiZi(10, 1, 99), 0);
}

TEST_F(Devices, BreakersWithADamagedRowAreUnsolved) {
    enterLevel();
    SQLManager::SetOtherInfo("g3_light", "fal", 1, 1);
    open("g3_light", "btns: keys/*, shows: [l1, l2, l3, l4]",
         "{name: l$i, repeat: {count: 4}, children: [{name: red}, {name: green, active: false}]}");
    EXPECT_FALSE(pageDone(1));
    press("241");
    EXPECT_TRUE(pageDone(1));
}

TEST_F(Devices, ATapThatChangesNoPartOfTheCableSaysSo) {
    enterLevel(14);
    openCloseUp(R"(
        - {name: cable, use: puzzles/pump_cable/pump_cable, g15_dianXian: {noNothingToPutOBJ: ../refused}}
        - {name: refused, active: false})");
    tap("line1");
    EXPECT_TRUE(isShown("refused"));
    // Hidden again by hand, so that the next check can tell whether the tape on line2 brings the
    // refusal up anew.
    shown("refused").hide();
    give("g5_jiaodai");
    use("g5_jiaodai", "line2");
    EXPECT_TRUE(isShown("core2/good"));
    EXPECT_FALSE(isShown("refused"));
    use("g5_jiaodai", "line1");
    EXPECT_TRUE(isShown("refused") && isShown("core1/default"));
}

// The unknown word "melted" makes the whole saved row unusable: even core1, saved as good, shows
// its default. In the second save line4 already has its wire, so another one offered there stays
// in the inventory, and so does the knife.
TEST_F(Devices, TheCableKeepsASecondWireAndItsGreenLamp) {
    enterLevel(14);
    SQLManager::SetOtherInfo("dianxian", "good,melted", 14, 1);
    openCloseUp("- {name: cable, use: puzzles/pump_cable/pump_cable}");
    EXPECT_TRUE(isShown("core1/default") && isShown("core2/bad"));

    SQLManager::SetOtherInfo("dianxian", "good,good,default,g5_dianxian", 14, 1);
    reenterLevel();
    give("g5_dianxian");
    give("g5_daopian");
    use("g5_dianxian", "line4");
    use("g5_daopian", "line3");
    EXPECT_EQ(inventory().size(), 2);
    Object& cable = shown("cable");
    cable.hide();
    cable.show();
    EXPECT_TRUE(isShown("green") && !isShown("red"));
}

}  // namespace
}  // namespace sb
