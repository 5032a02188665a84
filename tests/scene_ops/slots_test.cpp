/*
 * Plays rows of slots into which items are laid and from which they can be taken back. The fixture
 * builds numbered slots with a button each, and the tests compare the saved row, the uses left and
 * the completions. Each tap locks the row for a moment, so the helpers wait after a press before
 * the next one. Further fixtures run the slot types through a table and cover vessels that are
 * filled cup by cup.
 */
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

class Slots : public OperationTest {
protected:
    /// Each slot has a picture of each item.
    Object& openSlots(const std::string& type, int count, const std::string& fields,
                      const std::string& items = "a, b", const std::string& more = "") {
        // The key row is the one that record() reads. Pictures and buttons are repeated by the
        // same count, so btn/2 belongs to itemRoot/2.
        return openOperation(type, "saveCanGetPutOpIndex: row, " + fields,
                             fmt::format(R"(
            {{name: itemRoot, children: [{{name: $i, repeat: {{count: {0}}}, active: false, children: [{1}]}}]}},
            {{name: btn, children: [{{name: $i, repeat: {{count: {0}, step: [90, 0]}}, at: [-360, 0], size: 80,
                                     Hotspot: {{}}}}]}}, {2})",
                                         count, pictures(items), more));
    }

    // The wait outlasts the lock that a tap puts on the whole row; without it the next press would
    // be ignored.
    void press(int slot) {
        tap(fmt::format("btn/{}", slot));
        wait(0.35);
    }
    // On a slot that is already filled, the tap takes its item back instead.
    void lay(const std::string& item, int slot) {
        select(item);
        press(slot);
    }
    // One entry per slot, separated by commas, with null for an empty one.
    static std::string record() { return SQLManager::GetPutItemState_canGet("row", 1, 1, ""); }
};

TEST_F(Slots, CompleteOnlyInTheRightOrder) {
    openSlots("putItem_op_canGet", 3, R"(itemCount: 3, useItems: "a,null,b", defValue: "b,null,null")");
    give("a");
    lay("a", 3);
    EXPECT_EQ(record(), "b,null,a");
    // Takes "b" out of slot 1. The restart cuts off its flight, and the item is in the bar all the
    // same, because it was given back at the tap.
    press(1);
    restartGame();  // The item is still in flight.
    EXPECT_EQ(bar(), "b");
    press(3);
    wait(1);
    lay("b", 3);
    // Slot 3 is right now, but slot 1 is still empty.
    EXPECT_EQ(completions, 0);
    lay("a", 1);
    EXPECT_EQ(completions, 1);
    // A completed row is locked for good, so the press takes nothing out.
    press(1);
    EXPECT_EQ(record(), "a,null,b");
    restartGame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar(), "");
}

TEST_F(Slots, EveryTapLocksTheRowForAMoment) {
    openSlots("putItem_op_canGet", 2, R"(itemCount: 2, useItems: "a,b", defValue: "null,a")");
    // Slot 1 is empty and nothing is selected, yet even this tap locks the row, so the one on slot
    // 2 is lost until the wait is over.
    tap("btn/1");
    tap("btn/2");
    EXPECT_EQ(uses("a"), 0);
    wait(0.35);
    tap("btn/2");
    EXPECT_EQ(uses("a"), 1);
}

TEST_F(Slots, ConsumeNothingThatTheyCannotShowOrMayNotTakeYet) {
    openSlots(
        "putItem_op_canGet", 2,
        R"(itemCount: 2, useItems: "keys,b", defValue: "null,keys", isCheck: true, checkStringList: [5])",
        "keys, b, c");
    giveAll("key,b,c");
    // Refused because flag 5 is not set. Taking an item back is allowed without it, which is how
    // keys gets into the bar.
    lay("b", 1);
    press(2);
    wait(1);
    setFlag(5);
    // The name key is only the beginning of keys and has no picture here. The item "c" has one but
    // is not in useItems. Both are kept.
    lay("key", 1);
    lay("c", 1);
    EXPECT_EQ(bar(), "key,b,c,keys");
}

TEST_F(Slots, TakingBackReturnsExactlyTheUseThatWasTaken) {
    int number = 0;
    // Items that are consumed must come back, and items that are kept must not multiply: with 2
    // held, two puts leave 0 and taking both back gives 2, while 1 kept item stays at 1
    // throughout.
    for (const auto& [held, kept] : {std::pair{2, false}, {5, false}, {1, true}, {3, true}}) {
        enterLevel(++number);
        openSlots("putItem_op_canGet1", 2, fmt::format(R"(useItems: "a,b", 不销毁道具: {})", kept));
        give("a", held);
        lay("a", 1);
        lay("a", 2);
        EXPECT_EQ(uses("a"), kept ? held : held - 2);
        press(1);
        press(2);
        wait(1.1);
        EXPECT_EQ(uses("a"), held);
        EXPECT_EQ(bar(), "a");
    }
}

TEST_F(Slots, ADamagedRecordLeavesThemUsable) {
    enterLevel();
    // Neither entry names a picture, and the first would even lead upwards if it were used as a
    // path. Both slots have to count as empty. The record is written before the operation is
    // opened, so that it is read on loading.
    SQLManager::ChangePutItemState_canGet("row", 1, 1, "..,gone");
    openSlots("putItem_op_canGet1", 2, R"(useItems: "a,b")");
    giveAll("a,b");
    lay("a", 1);
    lay("b", 2);
    EXPECT_EQ(completions, 1);
}

/// The item "a" is laid in each of the slots in turn, and only the last put solves.
struct Variant {
    const char* name;
    const char* type;
    int slotCount;
    const char* fields;
    // Slot numbers, counted from 1.
    List<int> order;
};

class SlotVariant : public Slots, public testing::WithParamInterface<Variant> {};

TEST_P(SlotVariant, CompletesOnceAfterThePopInOrAtTheNextStart) {
    const Variant& variant = GetParam();
    openSlots(variant.type, variant.slotCount, std::string("animPut: true, ") + variant.fields, "a, b",
              "{name: getItemRoot}");
    for (const bool cutOff : {false, true}) {
        SQLManager::DeleAll();
        reenterLevel();
        completions = 0;
        // Exactly one use for each put, so the empty bar at the end shows that each of them was
        // consumed.
        give("a", variant.order.size());
        for (const int slot : variant.order) {
            wait(0.35);
            use("a", fmt::format("btn/{}", slot));
            // Holds after the last put too: completion waits for the pop-in, or for the next start
            // if that is cut off.
            EXPECT_EQ(completions, 0);
        }
        cutOff ? restartGame() : wait(0.35);
        EXPECT_EQ(completions, 1);
        restartGame();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(bar(), "");
        EXPECT_TRUE(isShown(fmt::format("itemRoot/{}/a", variant.order.back())));
    }
}

// In FromLists both lists run backwards, so the second entry, "a", belongs to slot 1 and one put
// solves it. ThreeOfNine has three slots filled after slot 8 and is solved only by slot 5.
// AnyOrder is solved by "a" in all its slots although its list asks for "b" twice.
INSTANTIATE_TEST_SUITE_P(
    , SlotVariant,
    testing::Values(
        Variant{"Plain", "putItem_op_canGet1", 3, R"(useItems: "a,null,a")", {3, 1}},
        Variant{"PageTen", "putItem_op_canGet2", 2, R"(useItems: "a,a")", {1, 2}},
        Variant{"Mirrored",
                "putItem_op_canGet_muzhuzi",
                2,
                R"(useItems: "a,a", showItems: [../x, ../y])",
                {1, 2}},
        Variant{"AnyOrder", "g3_putItem_op_canGet", 3, R"(useItems: "b,b,a")", {2, 3, 1}},
        Variant{"ThreeOfNine",
                "g6_putItem_op_canGet",
                9,
                "useItems: a, click_btn: [btn/8, btn/5, btn/2, btn/1]",
                {1, 2, 8, 5}},
        Variant{"FromLists",
                "putItem_op_canGet_s10OP",
                2,
                R"(useItems: "null,a", itemRoots: [itemRoot/2, itemRoot/1], click_btn: [btn/2, btn/1])",
                {1}},
        Variant{"OneItem", "putItem_op_canGet_1item", 1, "useItems: a", {1}}),
    rowName);

// OverCanOP keeps the row open: the item can be taken out again, and laying it back completes a
// second time.
TEST_F(Slots, CanStayInUseAfterCompleting) {
    openSlots("putItem_op_canGet1", 1, "useItems: a, OverCanOP: true");
    give("a", 2);
    lay("a", 1);
    press(1);
    lay("a", 1);
    EXPECT_EQ(completions, 2);
}

// The item belongs in slot 1, so the put in slot 2 is wrong and still marks the page. While flag 5
// is missing, the put is refused and marks nothing.
TEST_F(Slots, PageTenIsMarkedByAnyPutThatIsAllowed) {
    openSlots("putItem_op_canGet2", 2, R"(useItems: "a,b", isCheck: true, checkStringList: [5])");
    give("a");
    lay("a", 2);
    EXPECT_FALSE(pageDone(10));
    setFlag(5);
    lay("a", 2);
    EXPECT_TRUE(pageDone(10));
}

// A mirror shows that its slot is filled, not that it is right: x appears although slot 1 asks for
// "a" and holds "b".
TEST_F(Slots, EachMirrorFollowsItsSlot) {
    openSlots("putItem_op_canGet_muzhuzi", 2,
              R"(useItems: "a,b", defValue: "null,a", showItems: [../x, ../y])");
    EXPECT_TRUE(isShown("y") && !isShown("x"));
    give("b");
    lay("b", 1);
    press(2);
    EXPECT_TRUE(isShown("x") && !isShown("y"));
}

TEST_F(Slots, AnEmptySlotAnswersWhatDoesNotFitIt) {
    Object& op = openSlots("putItem_op_canGet_muzhuzi", 2,
                           R"(useItems: "a,b", showItems: [../x, ../y], noNothingToPutOBJ: ../z)");
    Object& answer = *op.find("../z");
    giveAll("a,c");
    // The empty name stands for a tap with nothing selected, which gets the same answer as an item
    // that does not fit.
    for (const char* item : {"", "c"}) {
        if (*item) select(item);
        press(1);
        EXPECT_TRUE(answer.active()) << item;
        answer.hide();
    }
    lay("a", 1);
    EXPECT_FALSE(answer.active());
    EXPECT_EQ(record(), "a,null");
}

// Here the missing flag does not stop the put, which is recorded, but only the completion. Setting
// the flag and loading again does not complete it either; the item has to be laid once more.
TEST_F(Slots, ListedSlotsTestThePrerequisitesOnlyToComplete) {
    openSlots("putItem_op_canGet_s10OP", 1,
              "useItems: a, itemRoots: itemRoot/1, click_btn: btn/1, animPut: true, isCheck: true, "
              "checkStringList: [5]");
    give("a", 2);
    lay("a", 1);
    EXPECT_EQ(record(), "a");
    setFlag(5);
    reenterLevel();
    EXPECT_EQ(completions, 0);
    press(1);
    lay("a", 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Slots, ASwitchingSlotCompletesAtEveryChange) {
    int number = 0;
    for (const auto& [type, lists] :
         {std::pair{"putItem_op_canGet_1item",
                    "putOverOP: ../x, putOverCloseOP: ../y, getOverOP: ../y, getOverCloseOP: ../x"},
          {"putItem_op_canGet_反复操作",
           "放置后要完成的操作: ../x, 放置后要关闭的操作: ../y, 拾取后要完成的操作: ../y, "
           "拾取后要关闭的操作: ../x"}}) {
        enterLevel(++number);
        openSlots(type, 1, std::string("useItems: a, ") + lists, "a",
                  "{name: getItemRoot, children: [" + pictures("a") + "]}");
        completions = 0;
        give("a", 2);
        // The second round lays on a filled slot and so takes the item back: the uses go from 2 to
        // 1, 2 and 1, and each change completes.
        for (const bool filled : {true, false, true}) {
            lay("a", 1);
            EXPECT_EQ(isShown("x"), filled);
            EXPECT_EQ(isShown("y"), !filled);
        }
        EXPECT_EQ(completions, 3);
        EXPECT_EQ(uses("a"), 1);
    }
}

class Pouring : public OperationTest {
protected:
    void openVessel(const std::string& fields) {
        openOperation("putItem_op_canGet_反复操作_倒水", "useItems: cup, shui_maxLevel: 9, " + fields,
                      "{name: itemRoot, children: [{name: 1, children: [" + pictures("cup") +
                          "]}]}, {name: btn, children: [{name: 1, size: 80, Hotspot: {}}]}");
        give("cup", 5);
    }
};

TEST_F(Pouring, TakesOneCupAtATimeAndFinishesOneThatWasCutOff) {
    openVessel("selfName: g6_5ml_量杯_满, 不销毁道具: true");
    use("cup", "btn/1");
    wait(0.5);
    // Comes while the first cup is still being poured and is ignored, so only one completion
    // follows.
    use("cup", "btn/1");
    EXPECT_EQ(completions, 0);
    wait(0.6);
    EXPECT_EQ(completions, 1);
    use("cup", "btn/1");
    restartGame();
    EXPECT_EQ(completions, 2);
    // The pour that finished and the one cut off by the restart cost one cup each, 5 - 2 = 3, even
    // though 不销毁道具 is set.
    EXPECT_EQ(uses("cup"), 3);
}

// Without a selfName the cup is accepted because useItems lists it, and one use is spent. The
// spoon is not listed, so it is answered and kept.
TEST_F(Pouring, AnItemThatIsNoCupOfItsOwnIsAnswered) {
    openVessel("noNothingToPutOBJ: ../x");
    give("spoon");
    use("cup", "btn/1");
    wait(1.1);
    EXPECT_FALSE(isShown("x"));
    EXPECT_EQ(uses("cup"), 4);
    use("spoon", "btn/1");
    EXPECT_TRUE(isShown("x"));
    EXPECT_EQ(uses("spoon"), 1);
}

TEST_F(Pouring, AFullVesselRefuses) {
    openVessel("selfName: g6_14ml量杯_中");
    // The level is saved under shui_ and the selfName. It equals shui_maxLevel, so there is no
    // room for another cup. No reload follows, so it has to be read after the vessel was opened.
    SQLManager::SetOtherInfo("shui_g6_14ml量杯_中", "9", 1, 1);
    use("cup", "btn/1");
    EXPECT_EQ(uses("cup"), 5);
}

}  // namespace
}  // namespace sb
