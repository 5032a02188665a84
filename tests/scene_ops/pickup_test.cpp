/*
 * Checks how items reach the player: tapped, taken automatically, handed over by a view or
 * close-up, or required by a gate. Each test opens one such step, sometimes with items already
 * held, and compares the item bar, the use counts and the completions. Restarts and repeated
 * visits show whether an item is given once or again.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "scene_ops/operation_test.h"

namespace sb {
namespace {

class Pickups : public OperationTest {
protected:
    // Hot-spots item1 and item2 belong to a and b in that order, as do the pictures itemGet1 and
    // itemGet2.
    void openPickup(const std::string& type, const std::string& fields = "") {
        openOperation(type, "GetItemName: [a, b], " + fields, R"(
            {name: item$i, repeat: {count: 2, step: [100, 0]}, size: 80, Hotspot: {}},
            {name: itemGet$i, repeat: {count: 2}, size: 40, color: "#ffffff"})");
    }
};

// The lists for uses and help pages may be shorter than the item list; here they cover only a. The
// picture to hide in the view is found by joining path, name and suffix: getItemRoot/ + a + _2.
TEST_F(Pickups, GiveEachItemOnceAndCompleteWithTheLast) {
    addView(1, "[{name: getItemRoot/a_2}, {name: getItemRoot/b_2}]");
    openPickup("GetItem_op", "UseTimes: [3], helpPage: [4], keyAdd: _2, itemPathInscene: getItemRoot/");
    EXPECT_FALSE(isShown("itemGet1"));
    tap("item1");
    EXPECT_TRUE(pageDone(4));
    EXPECT_TRUE(isShown("b_2") && !isShown("a_2"));

    restartGame();  // The item is still in flight.
    // The uses and the hidden hot-spot are saved at the tap, without waiting for the flight to
    // end.
    EXPECT_EQ(uses("a"), 3);
    EXPECT_FALSE(isShown("item1"));
    EXPECT_EQ(completions, 0);
    tap("item2");
    settle();
    EXPECT_EQ(bar(), "a,b");
    restartGame();
    // The restart finds both items taken and does not complete a second time.
    EXPECT_EQ(completions, 1);
}

// One use held plus one found makes two, while the bar still shows a single entry.
TEST_F(Pickups, ASecondFindOfAHeldItemOutlastsARestart) {
    openPickup("GetItem_op");
    give("a");
    tap("item1");
    settle();
    EXPECT_EQ(bar(), "a");
    restartGame();
    EXPECT_EQ(uses("a"), 2);
}

// Only a is taken automatically. With b still to be found the operation is not complete, and
// coming back does not take a again.
TEST_F(Pickups, AnAutomaticTakeKnowsOfTheItemsAfterIt) {
    openPickup("GetItem_op", "AotoGetItems: [true]");
    EXPECT_EQ(uses("a"), 1);
    EXPECT_EQ(completions, 0);
    reenterLevel();
    EXPECT_EQ(uses("a"), 1);
}

// Only b is automatic, and that is enough to complete on each showing even though a is never
// taken.
TEST_F(Pickups, ASourceGivesAgainEachTimeItIsShown) {
    openPickup("GetItem_op_s11_youqi", "AotoGetItems: [false, true]");
    EXPECT_EQ(completions, 1);
    tap("return");
    settle();
    level().useItem("b");
    level().showPanel("s1_guizi1", false, false);
    settle();
    EXPECT_EQ(bar(), "b");
    EXPECT_EQ(completions, 2);
}

// The item still held is brought back to one use, not raised to two, and the used one returns.
TEST_F(Pickups, ASourceShownAgainRefillsWhatIsStillHeld) {
    openPickup("GetItem_op_s11_youqi", "AotoGetItems: [true, true]");
    tap("return");
    settle();
    level().useItem("b");
    level().showPanel("s1_guizi1", false, false);
    settle();
    EXPECT_EQ(SQLManager::GetItemCount("a"), 1);
    EXPECT_EQ(SQLManager::GetItemCount("b"), 1);
    EXPECT_EQ(bar(), "a,b");
}

// Holding c yields a, and holding a yields b. Holding both yields nothing and no completion, hence
// two completions for three rows.
TEST_F(Pickups, HandOverTheFirstItemThatIsNotHeld) {
    int number = 0;
    for (const auto& [held, after] : {std::pair{"c", "c,a"}, {"a", "a,b"}, {"b,a", "b,a"}}) {
        enterLevel(++number);
        giveAll(held);
        openPickup("GetItemopMore");
        settle();
        EXPECT_EQ(bar(), after);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(Pickups, GatesCompleteOrCloseByWhatIsHeld) {
    int number = 0;
    for (const char* type : {"checkHaveItem", "checkItem"}) {
        for (const bool held : {true, false}) {
            enterLevel(++number);
            if (held) give("a");
            completions = 0;
            openOperation(type, "ItemName: a, saveOpenInfoKey: gate, DefaultValue: true");
            // checkHaveItem passes when the item is held, checkItem when it is not. A gate that
            // fails is hidden and saved as closed.
            const bool passes = held == contains(type, "Have");
            EXPECT_EQ(completions, passes);
            EXPECT_EQ(isShown("op"), passes);
            EXPECT_EQ(SQLManager::GetOPState("gate", number, 1, true), passes);
        }
    }
}

TEST_F(Pickups, ACollectibleShowsItsCardOnlyOnceButAlwaysCompletes) {
    openOperation("GetZLPItem", "clpName: postcard");
    EXPECT_TRUE(isShown("CLPPanel"));
    restartGame();
    EXPECT_FALSE(isShown("CLPPanel"));
    EXPECT_EQ(prefs().getString("allclpItems"), "postcard");
    // The restart completes the step again but neither shows the card nor lists the postcard
    // twice.
    EXPECT_EQ(completions, 2);
}

TEST_F(Pickups, AViewHandsItsItemsOnceAndKeepsThemThroughRestartsInItsCloseUps) {
    addView(1, "[{name: getItemRoot/stub, size: 10}, {name: stock, addItemByLoad: {st1: 'stub,wick'}}]");
    enterLevel();
    EXPECT_EQ(bar(), "stub,wick");
    EXPECT_FALSE(isShown("getItemRoot/stub"));
    openCloseUp("[]");
    restartGame();
    EXPECT_EQ(frontPanel(), "s1_guizi1");
    EXPECT_EQ(bar(), "stub,wick");
    EXPECT_EQ(uses("stub"), 1);
    // With stub used up, a step that went by what is held would hand it out again on re-entry.
    level().useItem("stub");
    tap("return");
    settle();
    reenterLevel();
    EXPECT_EQ(bar(), "wick");
    EXPECT_FALSE(isShown("getItemRoot/stub"));
}

// The held wick keeps its single use, and the new stub disappears from the view although the step
// sits in the close-up in front.
TEST_F(Pickups, ACloseUpHandsNothingThatIsHeldAndHidesItInTheViewBehind) {
    addView(1, "[{name: getItemRoot/stub, size: 10}, {name: getItemRoot/wick, size: 10}]");
    enterLevel();
    give("wick");
    openCloseUp("[{name: stock, addItemByLoad: {st1: 'wick,stub'}}]");
    EXPECT_EQ(bar(), "wick,stub");
    EXPECT_EQ(uses("wick"), 1);
    EXPECT_FALSE(isShown("getItemRoot/stub"));
}

TEST_F(Pickups, TheSmallSteps) {
    openCloseUp(R"(
        - {name: stock, addItemByLoad: {st1: "a,,b"}, ChangeOtherItemState: {itemName: key, GameId: 4}}
        - {name: note, size: 100, Text: {text: Hello, color: "#ffffff00"}, deleItem: {}})");
    EXPECT_EQ(bar(), "a,b");
    EXPECT_EQ(uses("a"), 1);
    EXPECT_TRUE(SQLManager::GetGetItemState("key", 4));
    // A handle, because the note is destroyed during the wait and the handle then tests as false.
    const Handle<Object> note = shown("note");
    EXPECT_GT(note->get<Text>()->color.a, 0.5f);
    wait(4);
    EXPECT_FALSE(note);
}

}  // namespace
}  // namespace sb
