/*
 * Plays the larger item machines: measuring glasses, fills, a candle, a grinder, an assembly and a
 * lid. `openPut` opens the machine with a picture for each item it accepts and a hot-spot, `put`
 * uses an item on it, and `save` and `saved` reach the texts that machines keep between visits.
 * The tests then compare the item bar, the saved texts and the completion count. Several restart
 * the game right after a put, or act while an item is still flying, because the state must hold
 * there too.
 */
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

class Machines : public OperationTest {
protected:
    Object& openPut(const std::string& type, const std::string& items, const std::string& fields,
                    const std::string& more = "") {
        // `items` is used twice, as the accepted list and as the pictures under `itemRoot`, so the
        // two cannot drift apart. An empty `more` leaves a trailing comma, which YAML allows.
        return openOperation(type, "useItems: [" + items + "], " + fields,
                             "{name: itemRoot, children: [" + pictures(items) +
                                 "]}, {name: click, size: 100, Hotspot: {}}, " + more);
    }
    void put(const std::string& item) { use(item, "op/click"); }
    // Reads with the same last two arguments that `save` writes with, so both reach the same
    // entry.
    static std::string saved(const std::string& key) { return SQLManager::GetOtherInfo(key, "", 1, 1); }
    static void save(const std::string& key, const std::string& text) {
        SQLManager::SetOtherInfo(key, text, 1, 1);
    }
};

struct Pour {
    const char* name;
    // The glass selected when the operation is shown, the one then used on it, and the amounts
    // saved beforehand for the small and the middle glass.
    const char *viewed, *poured, *inSmall, *inMiddle;
    // The bar is compared as one text, so the order of the items counts; a glass that changes
    // moves to the end.
    const char *barAfter, *inSmallAfter, *inMiddleAfter;
    int completions;
    bool answered;  ///< Whether the refusal is shown.
};

class GlassPouring : public Machines, public testing::WithParamInterface<Pour> {};

TEST_P(GlassPouring, MovesWhatFitsIntoTheSmallGlass) {
    const Pour& pour = GetParam();
    Object& op = openPut("putItem_op_daoshui", pour.poured, "shui_maxLevel: 5, cantOPOBJ: ../x",
                         "{name: value, children: [" + pictures("0,1,2") + "]}");
    save("shui_5ml", pour.inSmall);
    save("shui_9ml", pour.inMiddle);
    give(pour.viewed);
    // In the row where a glass is poured into itself, it is already in the bar and must not be
    // given twice.
    if (uses(pour.poured) <= 0) give(pour.poured);
    // The amounts were saved after the operation had opened. It is hidden and shown again so that
    // it starts from them with the viewed glass selected.
    op.hide();
    select(pour.viewed);
    op.show();
    put(pour.poured);
    EXPECT_EQ(isShown("x"), pour.answered);
    restartGame();
    EXPECT_EQ(bar(), pour.barAfter);
    EXPECT_EQ(saved("shui_5ml"), pour.inSmallAfter);
    EXPECT_EQ(saved("shui_9ml"), pour.inMiddleAfter);
    EXPECT_EQ(completions, pour.completions);
}

// The small glass holds 5. Less: 1 + 3 = 4 fits, so 4 is saved and the other glass becomes the
// empty one. Exact: 2 + 3 = 5 turns the small glass into the full one. More: of 6 only 3 fit
// beside 2, so 3 stay behind. The saved text of a glass that has become full or empty keeps its
// old number. A full target, an empty source or an amount of 99 is refused with an answer.
INSTANTIATE_TEST_SUITE_P(, GlassPouring,
                         testing::Values(Pour{"Less", "g6_5ml_量杯_中", "g6_9ml量杯_中", "1", "3",
                                              "g6_5ml_量杯_中,g6_9ml量杯_空", "4", "3", 1, false},
                                         Pour{"Exact", "g6_5ml_量杯_中", "g6_9ml量杯_中", "2", "3",
                                              "g6_5ml_量杯_满,g6_9ml量杯_空", "2", "3", 1, false},
                                         Pour{"More", "g6_5ml_量杯_中", "g6_9ml量杯_中", "2", "6",
                                              "g6_9ml量杯_中,g6_5ml_量杯_满", "2", "3", 1, false},
                                         Pour{"Full", "g6_5ml_量杯_满", "g6_9ml量杯_满", "", "",
                                              "g6_5ml_量杯_满,g6_9ml量杯_满", "", "", 0, true},
                                         Pour{"FromEmpty", "g6_5ml_量杯_中", "g6_9ml量杯_空", "2", "",
                                              "g6_5ml_量杯_中,g6_9ml量杯_空", "2", "", 0, true},
                                         Pour{"Damaged", "g6_5ml_量杯", "g6_9ml量杯_中", "", "99",
                                              "g6_5ml_量杯,g6_9ml量杯_中", "", "99", 0, true},
                                         Pour{"Itself", "g6_5ml_量杯_中", "g6_5ml_量杯_中", "2", "",
                                              "g6_5ml_量杯_中", "2", "", 0, false},
                                         Pour{"NoGlass", "rope", "g6_9ml量杯_满", "", "",
                                              "rope,g6_9ml量杯_满", "", "", 0, false}),
                         rowName);

TEST_F(Machines, AMarkedGlassShowsWhatItHoldsAfterEachPour) {
    Object& op = openPut("putItem_op_daoshui", "g6_9ml量杯_中", "shui_maxLevel: 5",
                         "{name: value, children: [" + pictures("0,1,2") + "]}, {name: level, children: [" +
                             pictures("0,1,2,3,4,5") + "]}");
    save("shui_5ml", "1");
    save("shui_9ml", "3");
    giveAll("g6_5ml_量杯_中,g6_9ml量杯_中");
    op.hide();
    select("g6_5ml_量杯_中");
    op.show();
    EXPECT_TRUE(isShown("level/1"));
    put("g6_9ml量杯_中");
    // The 3 poured join the 1 already there, and the picture for 1 must go.
    EXPECT_TRUE(isShown("level/4"));
    EXPECT_FALSE(isShown("level/1"));
}

TEST_F(Machines, APourDoesNotBringBackAViewedGlassThatIsGone) {
    openCloseUp("[{name: op, use: puzzles/measuring_glasses/measuring_glasses}]");
    giveAll("g6_9ml量杯_空,g6_5ml_量杯_满");
    use("g6_9ml量杯_空", "mat9/click");
    // Takes the viewed glass out of the bar while it is still on show. A pour that went ahead
    // would exchange it for a filled one and so bring it back; here the small glass stays full.
    level().useItem("g6_9ml量杯_空");
    use("g6_5ml_量杯_满", "glass9/click");
    EXPECT_EQ(bar(), "g6_5ml_量杯_满");
}

TEST_F(Machines, AFillCompletesWithoutAFlyInAndLeavesAFullMeasureAlone) {
    openPut("putItem_op_g2_s1_guizi4", "g2_s1_lianbei1,g2_s1_lianbei2", "GetItem1: ../x, GetItem2: ../y");
    giveAll("g2_s1_lianbei1,g2_s1_lianbei2");
    // 5 counts as full for the first measure, so it stays in the bar and its object stays shut.
    // The second has nothing saved and is filled to 9.
    save("g2_s1_lianbei1", "5");
    put("g2_s1_lianbei1");
    put("g2_s1_lianbei2");
    EXPECT_EQ(bar(), "g2_s1_lianbei1");
    EXPECT_EQ(saved("g2_s1_lianbei2"), "9");
    EXPECT_TRUE(isShown("y"));
    EXPECT_FALSE(isShown("x"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Machines, AnEmptyingThatIsCutOffOpensItsObjectAtTheNextStart) {
    openPut("putItem_op_g2_s1_guizi4_1", "g2_s1_lianbei1", "putFlyAnim: true, GetItem1: ../x");
    give("g2_s1_lianbei1");
    save("g2_s1_lianbei1", "3");
    put("g2_s1_lianbei1");
    // The item is still flying at this point. The emptying therefore has to be in the save
    // already, and the object is opened on the next start.
    restartGame();
    EXPECT_TRUE(isShown("x"));
    EXPECT_EQ(saved("g2_s1_lianbei1"), "0");
}

TEST_F(Machines, TheCandleRefusesASurplusThatComesWhileAPortionIsFlying) {
    const std::string items =
        "g1_s4_yumao1,g1_s4_yumao2,g2_s16_layou1,g2_s16_layou2,g2_s16_layou3,g2_s16_layou4";
    openPut("putItem_op_make_lazhu", items, "putFlyAnim: true");
    giveAll(items);
    // No wait between the puts, so portions under way have to be counted as well. One feather item
    // and three of the four others are taken; the surplus of both kinds stays in the bar.
    for (const std::string& item : split(items, ',')) put(item);
    EXPECT_EQ(bar(), "g1_s4_yumao2,g2_s16_layou4");
}

TEST_F(Machines, TheGrinderTakesOneItemAtATime) {
    openPut("putItem_op_yanmoItem", "g1_s11_maogutou1,g1_s11_maogutou", "putFlyAnim: true, opTime: 2");
    giveAll("g1_s11_maogutou1,g1_s11_maogutou");
    put("g1_s11_maogutou1");
    // Comes while the first item is being ground and must be refused, so it is still in the bar
    // after the wait.
    put("g1_s11_maogutou");
    wait(3);
    EXPECT_EQ(bar(), "g1_s11_maogutou,g2_s16_gutoufenmo2");
    put("g1_s11_maogutou");
    wait(3);
    EXPECT_EQ(bar(), "g2_s16_gutoufenmo2,g2_s16_gutoufenmo1");
    // Still names the first item, although the second was ground after it.
    EXPECT_EQ(saved("useItem_yanmo_"), "g1_s11_maogutou1");
}

TEST_F(Machines, TheGrinderWorksWithoutAFlyInAndGivesItsPowderOnce) {
    openPut("putItem_op_yanmoItem", "g2_s16_guoshi 2", "opTime: 1");
    give("g2_s16_guoshi 2");
    put("g2_s16_guoshi 2");
    // Each visit waits longer than the grinding time of 1 second, so a powder handed out again
    // after the restart would show up in the count.
    for (int visit = 0; visit < 2; ++visit) {
        wait(2);
        EXPECT_EQ(bar(), "g2_s16_guoshifenmo2");
        restartGame();
    }
    EXPECT_EQ(uses("g2_s16_guoshifenmo2"), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Machines, AssemblyPlacesAPieceAtEachOpeningAndGoesBackOnePanel) {
    addCloseUp("Event_shards",
               "{event_sui: {ContainsName: shard, useItemCount: 2, GetItemName: cup}, children: [" +
                   ("{name: root, children: [" + pictures("shard1,shard2")) +
                   "]}, {name: key}, {name: return11, size: 80, Hotspot: {}}]}");
    // An empty close-up underneath gives the assembly a panel to return to when it is done.
    openCloseUp("[]");
    giveAll("shard1,shard2");
    const auto openWith = [&](const std::string& item) {
        select(item);
        level().showPanel("Event_shards", false, true);
        wait(2);
    };
    openWith("shard2");
    tap("return11");
    // The placed piece is still in the bar after the first visit. Both go together once the second
    // is placed, in exchange for the cup.
    EXPECT_EQ(bar(), "shard1,shard2");
    openWith("shard1");
    EXPECT_EQ(bar(), "cup");
    EXPECT_EQ(frontPanel(), "s1_guizi1");
}

TEST_F(Machines, TheFiguresWaitForTheirPrerequisitesAndCompleteOnce) {
    openOperation("PaintingCheck", "isCheck: true, checkStringList: [5]");
    SQLManager::ChangePutItemState_canGet("nanren", 1, 1, "g1_s4_wuya,g1_s4_maBianCao");
    SQLManager::ChangePutItemState_canGet("nvren", 1, 1, "g1_s4_cross,g1_s4_tooth");
    SQLManager::ChangePutItemState_canGet("mianju", 1, 1, "g1_s4_cat,g1_s4_eye");
    wait(1);
    EXPECT_EQ(completions, 0);
    // The figures were already right, so the prerequisite alone was holding completion back. The
    // wait after it leaves time for a second completion, which must not come.
    setFlag(5);
    wait(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Machines, TheLidTakesAnItemOnceUnderItsSaveKey) {
    openPut(
        "g5_putItem_op_s1_3", "knob,hinge",
        "saveOpenInfoKey: lid, DefaultValue: true, showOPs: [../x, ../y, ../z], opBtns: [../x, ../y, ../z]");
    // Two are given, so the one left shows that the second put was not accepted.
    give("knob", 2);
    put("knob");
    put("knob");
    EXPECT_EQ(uses("knob"), 1);
}

TEST_F(Machines, TheLidKeepsItsCutsAndTapeAcrossARestart) {
    // Each entry of the repeat supplies both a name and a place, which `$part` and `$at` then pick
    // up. A part has three looks, and `def` is the one shown at first.
    const std::string parts =
        "{name: $part, repeat: {each: [{part: a, at: [-300, 0]}, {part: b, at: [300, 0]}, {part: c, at: [0, "
        "200]}]}, "
        "at: $at, size: 60, Hotspot: {}, children: [{name: def}, {name: cut, active: false}, {name: op, "
        "active: false}]}";
    openPut("g5_putItem_op_s1_3", "knob",
            "saveOpenInfoKey: lid, DefaultValue: true, showOPs: [a, b, c], opBtns: [a, b, c], "
            "close: ../lid, open: ../x",
            parts);
    giveAll("g5_daopian,g5_jiaodai,knob");
    select("g5_daopian");
    tap("a");
    select("g5_jiaodai");
    tap("b");
    restartGame();
    EXPECT_TRUE(isShown("a/cut"));
    EXPECT_FALSE(isShown("a/def"));
    EXPECT_TRUE(isShown("b/op"));
    EXPECT_TRUE(isShown("c/def"));
    // The knob and the last cut are left until after the restart, so the lid can open only if the
    // earlier cut and tape were read back from the save.
    put("knob");
    select("g5_daopian");
    tap("c");
    EXPECT_TRUE(isShown("x"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Machines, ShortListsAreLoggedAndSkipped) {
    int panel = 0;
    for (const std::string type : {"putTrueItem", "g2_s1_guizi4_lb"}) {
        // The operation is given no lists at all, and the two types get panels of their own so
        // that one does not reopen the other's.
        openCloseUp("[{name: op, " + type + ": {}}]", fmt::format("s1_guizi{}", ++panel));
        EXPECT_TRUE(contains(takeErrors(), "need")) << type;
    }
}

}  // namespace
}  // namespace sb
