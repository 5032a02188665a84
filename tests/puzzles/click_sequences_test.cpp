/*
 * Plays click-sequence puzzles through taps and checks when they mark the page, which lamps are
 * lit and where the dials stand. `open` builds one board that suits all the sequence types under
 * test, so a test picks a component name and its fields and then presses buttons by name. A
 * parameterized test holds nine types to the same rules, and the tests after it pin what differs
 * between types, such as what a wrong press or a hidden board does to the progress. The last test
 * builds its own close-up, because its puzzle takes items from the inventory instead of button
 * presses.
 */
#include "engine/ui/graphic.h"
#include "support/game_test.h"

namespace sb {
namespace {

/// One board with the children of every member. Its completion marks hint page 1.
class ClickSequences : public GameTest {
protected:
    // Must run before the other helpers, which all reach the buttons and dials through `board`.
    // `fields` is pasted into the component's YAML map after OverChangeHelpPage, so it has to be a
    // comma-separated list of entries. Doubled braces in the template are format escapes for
    // single ones.
    void open(const std::string& type, const std::string& fields) {
        // Buttons of this one type are built without btnClick; for the others the component is
        // added to each button.
        const bool bindsItself = type == "click_by_one_by_g7_s4";
        const Object& closeUp = openCloseUp(fmt::format(R"(
          - name: board
            {}: {{OverChangeHelpPage: 1, {}}}
            children:
              - {{name: $item, repeat: {{each: [item, show]}}}}
              - {{name: $item, repeat: {{each: [reStart, rstartBtn, reData], step: [80, 0]}}, at: [0, -200],
                  size: 70, Hotspot: {{}}}}
              - name: btn
                children:
                  - {{name: $item, repeat: {{each: ["1", "2", "3", "03", x], step: [80, 0]}}, size: 70, Hotspot: {{}}, {}
                      children: [{{name: $i, repeat: {{count: 2}}, active: false}}]}}
        )",
                                                        type, fields, bindsItself ? "" : "btnClick: {},"));
        board = closeUp.find("root/board");
    }

    // Taps one button per character, so "231" taps btn/2, btn/3 and btn/1 in turn. A longer name
    // such as "03" cannot be reached this way and needs a direct tap.
    void press(const std::string& buttons) {
        for (const char button : buttons) tap(board->find(fmt::format("btn/{}", button)));
    }
    // Hides and shows the same object without building it again, so a test can tell progress that
    // is kept from progress that is dropped.
    void reopen() {
        board->hide();
        board->show();
    }
    // Settles first, so that the angle is not read in the middle of a turn.
    float angleOf(const std::string& path) {
        settle();
        return board->find(path)->angle;
    }
    bool isLit(const std::string& path) { return board->find(path)->active(); }

    Handle<Object> board;
};

struct Member {
    std::string type;
    std::string fields;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Member.
// With it a failure names the component type instead of dumping the bytes of the struct.
void PrintTo(const Member& member, std::ostream* out) {
    *out << member.type;
}

class EveryClickSequence : public ClickSequences, public testing::WithParamInterface<Member> {};

// The first 231 is the right order but comes before flag 7 is saved, so it must not count later.
// In 2231 the second 2 stands where 3 is due; if it began a new sequence, the 3 and 1 after it
// would complete the puzzle.
TEST_P(EveryClickSequence, NeedsTheWholeOrderAndItsPrerequisites) {
    open(GetParam().type, "Answerstr: '2,3,1', isCheck: true, checkStringList: '7', " + GetParam().fields);
    press("231");
    SQLManager::SaveOverGuiZi(1, 1, 7, 1);
    // The wrong second 2 does not begin a new sequence.
    press("2231");
    // Some types complete with a delay, as the lamps do below, so a check made at once could pass
    // before a wrong completion arrives.
    wait(0.5);
    EXPECT_FALSE(pageDone(1));

    tap("reData");
    press("231");
    wait(0.5);
    EXPECT_TRUE(pageDone(1));
    // Drops the sounds of the winning presses, so that the next check hears just the press on a
    // solved board.
    forgetSounds();
    press("2");
    EXPECT_FALSE(heard("music/btnCommon"));
}

INSTANTIATE_TEST_SUITE_P(, EveryClickSequence,
                         testing::ValuesIn(std::vector<Member>{
                             {"click_by_one_by", ""},
                             {"click_by_one_by1", "btns: [btn/1, btn/2, btn/3]"},
                             {"click_by_one_by_g1_czs", ""},
                             {"click_by_one_by_g7_s2_5", "item: item"},
                             {"click_by_one_by_g7_s4", "btns: [btn/1, btn/2, btn/3]"},
                             {"click_by_one_by_move", ""},
                             {"click_by_one_by_r_g1", ""},
                             {"click_by_one_by_s11_9", ""},
                             {"g6_click_by_one_by", ""},
                         }));

// With the answer 1,3 the x spoils "1x3", and reopening drops the 1 pressed before it, so the lone
// 3 completes nothing. Then 1 followed by the button named 03 does complete it, since that name is
// read as the number 3.
TEST_F(ClickSequences, NamesCountAsNumbersAndAnyOtherNameIsWrong) {
    open("click_by_one_by", "Answerstr: '1,3'");
    press("1x3");
    press("1");
    reopen();
    press("3");
    EXPECT_FALSE(pageDone(1));
    press("1");
    tap("btn/03");
    EXPECT_TRUE(pageDone(1));
}

TEST_F(ClickSequences, AnEmptyAnswerIsNeverMet) {
    open("click_by_one_by", "Answerstr: ''");
    press("1x");
    EXPECT_FALSE(pageDone(1));
}

TEST_F(ClickSequences, MarkersLastUntilAWrongOrTheLastPress) {
    open("click_by_one_by1", "Answerstr: '1,2', btns: [btn/1, btn/2, btn/3]");
    press("1");
    EXPECT_TRUE(isLit("btn/1/1"));
    press("3");
    EXPECT_FALSE(isLit("btn/1/1"));
    press("12");
    EXPECT_FALSE(isLit("btn/1/1") || isLit("btn/2/1"));
}

// The answer starts 1,1, so a third 1 is wrong and both marks go out. A count of 0 and not 1 shows
// that the wrong press is not taken as a new first press either.
TEST_F(ClickSequences, TheRockingBoardsMarksCountTheRightPressesUntilAWrongOne) {
    open("click_by_one_by_g7_s2_5", "Answerstr: '1,1,2', item: item, marks: [btn/x/1, btn/x/2]");
    const auto marked = [this] { return int(isLit("btn/x/1")) + int(isLit("btn/x/2")); };
    press("1");
    EXPECT_EQ(marked(), 1);
    press("1");
    EXPECT_EQ(marked(), 2);
    press("1");
    EXPECT_EQ(marked(), 0) << "a wrong press starts the count again";
    press("112");
    EXPECT_TRUE(pageDone(1));
}

// Each lamp goes from dark to child 1, to child 2 and back to dark. Two presses of button 1 light
// its child 2 and the third darkens it, after which button 2 lights its child 1. The fifth press
// clears the lamps at once, while the page is marked later.
TEST_F(ClickSequences, LampsStepThroughThreeStatesAndCompleteLater) {
    open("click_by_one_by_g7_s4", "Answerstr: '1,1,1,2,1', btns: [btn/1, btn/2]");
    press("11");
    EXPECT_TRUE(isLit("btn/1/2") && !isLit("btn/1/1"));
    press("12");
    EXPECT_TRUE(isLit("btn/2/1") && !isLit("btn/1/2"));
    press("1");
    EXPECT_FALSE(isLit("btn/2/1") || pageDone(1));
    wait(0.5);
    EXPECT_TRUE(pageDone(1));
}

TEST_F(ClickSequences, TheDigitDialKeepsItsProgressWhileHidden) {
    open("click_by_one_by_g1_czs", "Answerstr: '1,3'");
    press("1");
    reopen();
    press("3");
    EXPECT_TRUE(pageDone(1));
    EXPECT_EQ(angleOf("item"), -90);
    tap("reStart");
    EXPECT_EQ(angleOf("item"), 0);
}

TEST_F(ClickSequences, KnobsSpringBackAndOtherNamesAreIgnored) {
    open("click_by_one_by_r_g1", "Answerstr: '1,1,2,3'");
    press("1x12");
    EXPECT_EQ(angleOf("btn/1"), 60);
    tap("rstartBtn");
    EXPECT_EQ(angleOf("btn/1"), 0);
    press("12");
    EXPECT_EQ(angleOf("btn/1") + angleOf("btn/2"), 0);
}

// Twelve presses of 1 add 30 degrees each and the dial reads 360, not 0. The step back by button 2
// then gives -30; without the wrap it would give 330.
TEST_F(ClickSequences, TheSteppingDialWrapsAfterAFullTurn) {
    open("click_by_one_by_s11_9", "Answerstr: '3'");
    press(std::string(12, '1'));
    EXPECT_EQ(angleOf("item"), 360);
    press("2");
    EXPECT_EQ(angleOf("item"), -30);
}

TEST_F(ClickSequences, ThePointerWastesTheSequenceAfterAWrongPress) {
    open("g6_click_by_one_by", "Answerstr: '2,2'");
    press("1111");
    EXPECT_EQ(angleOf("show"), -360);
    // Past a whole turn it goes on from where it stands, and does not jump home.
    press("1");
    EXPECT_EQ(angleOf("show"), -90);
    press("22");
    EXPECT_FALSE(pageDone(1));
    press("22");
    EXPECT_TRUE(pageDone(1));
}

// One white and two reds are given. The white offered 0.6 seconds after the red is still in the
// inventory later, so it was not taken while the first coat was going on. The later tap spends it,
// and the second red ends the order.
TEST_F(ClickSequences, PaintIsUsedUpRightOrWrongAndTheLastCoatSurvivesLeaving) {
    const std::string white = "g1_s11_knp_baise";
    const std::string red = "g1_s11_knp_hongse";
    const Object& closeUp = openCloseUp(fmt::format(R"(
      - name: model
        click_by_one_by_youhua: {{Answerstr: "1,3", useItems: [{0}, {1}], OverChangeHelpPage: 1}}
        children:
          - {{name: click, size: 100, Hotspot: {{}}}}
          - {{name: itemC}}
          - name: $item
            repeat: {{each: [itemRoot, itemShowRoot]}}
            children: [{{name: $item, repeat: {{each: [{0}, {1}]}}, active: false, Image: {{hit: false}}}}]
    )",
                                                    white, red));
    const Object& coats = closeUp.find("root/model/itemC");
    give(white);
    give(red, 2);

    use(red, "model/click");
    wait(0.6);
    use(white, "model/click");
    wait(1.5);
    EXPECT_THAT(inventory(), testing::IsSupersetOf({white, red, std::string("g1_s11_knnp")}));
    ASSERT_EQ(coats.childCount(), 1);
    EXPECT_EQ(coats.child(0).get<Graphic>()->color.a, 1);

    tap("model/click");
    wait(2.1);
    use(red, "model/click");
    wait(0.6);
    EXPECT_THAT(inventory(), testing::Each("g1_s11_knnp"));
    EXPECT_FALSE(pageDone(1));
    // The page is not yet marked 0.6 seconds after the last coat began, so leaving here proves
    // that the win does not depend on staying to the end.
    restartGame();
    EXPECT_TRUE(pageDone(1));
}

}  // namespace
}  // namespace sb
