/*
 * Opens picture and button puzzles by the names of their types, taps them and counts how often
 * they complete. The table drives two tests per row: one plays presses that must not open the
 * lock, the rest of the answer, and then a way round to it again; the other plays the same presses
 * without the prerequisite. The single tests cover what a row cannot show, such as early answers,
 * saved flags and a second showing. A lock keeps its state from one group of presses to the next,
 * so their order matters.
 */
#include "engine/ui/text.h"
#include "picture_puzzle_test.h"

namespace sb {
namespace {

struct Entry {
    std::string type;
    std::string fields;
    std::string wrong;  ///< Presses that must not open it.
    std::string right;  ///< Presses that then do, with the last.
    std::string again;  ///< Presses that lead from the answer back to it.
    // The total after all three groups, not an increase: 2 means that the lock completes a second
    // time when the answer comes back.
    int completionsAfterAgain = 1;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.type;
}

// Tile 1 starts three quarter turns on and so reaches 0 with one press. In the first row, 23331
// leaves the turns at 0, 1 and 3, and the last 3 makes them 0, 1, 0; 1111 then takes tile 1 full
// circle.
const std::string threeTiles = "btn: [b/1, b/2, b/3], star: [3, 0, 0], 每次旋转的角度: 90, ";
// Three pictures in a circle: with the answer 1, 2, 1, 3, the presses 14421 leave 3, 2, 1, 3, and
// one more 1 wraps the first from 3 to 1.
const std::string fourCyclers =
    "item_btn: [b/1, b/2, b/3, b/4], start: [1, 1, 1, 1], CallOverMethodString: '3', ";

// The two rows of change_color_g5 reach one of its two answers each: lights 1 and 3 are left on
// after 1232, and light 2 alone after 121. In pic_UP_Down_move the steps turn back at the ends
// instead of wrapping, so 11 takes the first from 0 to 2 and the next 1 takes it back to 1.
const Entry entries[] = {
    {"pic_ro_s11_9", threeTiles + "ans: [0, 1, 0]", "23331", "3", "1111"},
    {"g8_rotate", threeTiles + "ans: [0, 1, 0], shows: dianLiangRoot", "2", "1", "1111"},
    {"pic_ro_g7_s3_3", threeTiles + "ans: [0, 1, 2], items: [b/4, b/5, b/6]", "3", "2", "1111"},
    {"pic_ro_g7_s3_4",
     "btn: [b/2, b/3, b/5, b/4, b/6, b/7, b/8, b/9, b/10, b/1], 每次旋转的角度: 90, "
     "star: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0], ans: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]",
     "14", "1", "1111"},
    {"pic_ro1", "btn: [b/1, b/2, b/3], circle: b/9, 每次旋转的角度: 30, answer: '123'", "1323", "123",
     "1123"},
    {"pic_ro2", "btn: [b/1, b/2], rotateOBJ: b/9, 每次旋转的角度: 90, ans: [1, 2, 1]", "1111121", "2", ""},
    {"pic_UP_Down_move",
     "item_btn: [b/1, b/2], lockList: [0, 2], ansList: [1, 0], targetPos: [0, 10, 20], levelCount: 9", "1122",
     "1", "1111"},
    {"Change_picture_op", fourCyclers + "ans: [1, 2, 1, 3]", "14421", "1", "111"},
    {"Change_picture_op_g7_s1_2", fourCyclers + "ans: [1, 2, 1, 3]", "44", "2", "111", 2},
    {"Change_picture_s11_guizi3", fourCyclers + "ans: [3, 3, 3, 3]", "123", "4", "111"},
    {"change_color_g5", "Answerstr: '1,3', Answerstr1: '2'", "123", "2", "22"},
    {"change_color_g5", "Answerstr: '1,3', Answerstr1: '2'", "12", "1", "11"},
    {"shunxuAnime", "btns: [b/1, b/2, b/3], shows: dianLiangRoot, answer: '12'", "3211", "2", "3", 2},
};

class PictureLocks : public PicturePuzzleTest {
protected:
    /// Ten buttons under "b" with three pictures each, and three lights.
    void openLock(const std::string& type, const std::string& fields) {
        const std::string relay = type == "change_color_g5" ? "btnClick: {}, " : "";
        open(type, fields,
             fmt::format("{{name: b, children: [{}]}}, {}",
                         row(10, relay + "children: [{name: $i, repeat: {count: 3}, Text: {}}]"),
                         "{name: dianLiangRoot, children: [{name: $i, repeat: {count: 3}, active: false, "
                         "Image: {}}]}"));
    }

    void enter(std::string_view names) {
        for (const char name : names) {
            press({&name, 1}, "b");
            wait(0.5);
        }
    }
};

class EveryLock : public PictureLocks, public testing::WithParamInterface<Entry> {};

TEST_P(EveryLock, OpensOnItsAnswerOnly) {
    const Entry& entry = GetParam();
    openLock(entry.type, entry.fields);
    EXPECT_THAT(problems(), testing::IsEmpty());
    enter(entry.wrong);
    EXPECT_EQ(completions, 0);
    enter(entry.right);
    EXPECT_EQ(completions, 1);
    enter(entry.again);
    EXPECT_EQ(completions, entry.completionsAfterAgain);
}

TEST_P(EveryLock, StaysShutWithoutItsPrerequisite) {
    openLock(GetParam().type, gated + GetParam().fields);
    enter(GetParam().wrong + GetParam().right);
    EXPECT_EQ(completions, 0);
}

// The index keeps the names unique, since change_color_g5 stands in the table twice.
INSTANTIATE_TEST_SUITE_P(, EveryLock, testing::ValuesIn(entries),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.type, info.index); });

TEST_F(PictureLocks, TheCounterWrapsAndCanBeEnteredAgainAfterComingTooEarly) {
    openLock("miniGame_9472",
             gated + "deleBtn: b/1, mulpit10Btn: b/2, add9Btn: b/3, showTexts: [b/4/1, b/5/1, b/6/1, b/7/1]");
    const auto display = [&] {
        std::string digits;
        for (const char* cell : {"b/4/1", "b/5/1", "b/6/1", "b/7/1"}) digits += at(cell).get<Text>()->text;
        return digits;
    };
    // Button 3 adds 9 and button 2 multiplies by 10: 0, 9, 90, shown right-aligned in four cells.
    press("32", "b");
    EXPECT_EQ(display(), "  90");
    press("1", "b");
    EXPECT_EQ(display(), "    ");

    // 9 x 6608 = 59472, which wraps.
    const std::string answer = "133333323333332233333333";
    // The closing 1 would clear the display, but it comes at once after the answer and is not
    // taken.
    press(answer + "1", "b");
    wait(0.5);
    EXPECT_EQ(display(), "9472");
    EXPECT_EQ(completions, 0);

    meetPrerequisite();
    press(answer, "b");
    wait(0.5);
    press("1", "b");
    EXPECT_EQ(display(), "9472");
    EXPECT_EQ(completions, 1);
}

TEST_F(PictureLocks, BeadsThatAreRightTooEarlyStayPlayable) {
    open("g4_s1_guizi4_moveQIU",
         gated + "items: wire, pos: [0, 20, 40], starts: 0, cur_values: 0, end_values: 1",
         "{name: wire, children: [" + row(1) + "]}");
    press("1", "wire");
    wait(0.5);
    meetPrerequisite();
    press("111", "wire");
    EXPECT_EQ(completions, 0);
    wait(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(at("wire/1").position.x, 20);
}

TEST_F(PictureLocks, BeadsSetRightJustBeforeTheGameClosesCountWhenItOpensAgain) {
    open("g4_s1_guizi4_moveQIU",
         "CallOverMethodString: '5', items: wire, pos: [0, 20, 40], starts: 0, cur_values: 0, end_values: 1",
         "{name: wire, children: [" + row(1) + "]}");
    press("1", "wire");
    // The restart falls between the press and its delayed completion, which must not be lost with
    // it.
    restartGame();
    wait(0.5);
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 1, 5), 1);
}

TEST_F(PictureLocks, ADigitBeyondTheAnswerClearsTheEntry) {
    openLock("pic_ro1", gated + "btn: [b/1, b/2], circle: b/9, 每次旋转的角度: 30, answer: '12'");
    enter("12");
    meetPrerequisite();
    // The 1 finds a full entry and clears it, and the 2 begins no answer, so only the next 12
    // counts.
    enter("12");
    EXPECT_EQ(completions, 0);
    enter("12");
    EXPECT_EQ(completions, 1);
    settle();
    // Two presses of 30 degrees: the four before them have left no turn behind.
    EXPECT_EQ(at("b/9").angle, -60);
}

TEST_F(PictureLocks, AFlagFollowsThePicturesAndEveryShowingStartsAfresh) {
    openLock("Change_picture_op_g7_s1_2", fourCyclers + "ans: [2, 1, 1, 1]");
    enter("1");
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 1, 3), 1);
    enter("1");
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 1, 3), 0);
    EXPECT_EQ(shownIn("b/1"), "3");
    showAgain();
    EXPECT_EQ(shownIn("b/1"), "1");
}

TEST_F(PictureLocks, AShowingWhileTheFlagStandsKeepsTheAnswer) {
    openLock("Change_picture_op_g7_s1_2", fourCyclers + "ans: [2, 1, 1, 1]");
    enter("1");
    showAgain();
    EXPECT_EQ(shownIn("b/1"), "2");
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 1, 3), 1);
    enter("1");
    EXPECT_EQ(SQLManager::GetOverGuiZi(1, 1, 3), 0);
}

TEST_F(PictureLocks, TheRestartTurnsBackOnlyTheFirstThreeTiles) {
    open("pic_ro_g1", "jiaodu: 90, star1: 2, star4: 1, a2: 1, btnCount: 3",
         row(4) + ", {name: rstartBtn, size: 70, Hotspot: {}}");
    press("3");
    tap("rstartBtn");
    settle();
    // Tile 1 goes to 0 and not back to star1, and tile 4, beyond btnCount, keeps its star4 of 1 x
    // 90 degrees.
    EXPECT_EQ(at("1").angle, 0);
    EXPECT_EQ(at("4").angle, 90);
    press("2");
    EXPECT_EQ(completions, 1);
}

TEST_F(PictureLocks, TheSliderPopUpClosesOnItsBackdropAndKeepsItsValues) {
    open("pic_R_L_move", gated + "levelCount: 3, btnCount: 1, ans1: 2, targetPos2: 10, targetPos3: 20",
         "{name: backdrop, size: 600, Hotspot: {}}, {name: Image, size: 300, Image: {}}, "
         "{name: op, children: [" +
             row(1) + "]}");
    press("1", "op");
    tapAt({0, 120});
    settle();
    EXPECT_TRUE(puzzle->active());
    tapAt({0, 250});
    settle();
    EXPECT_FALSE(puzzle->active());

    showAgain();
    press("11", "op");
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(at("op/1").position.x, 20);
}

TEST_F(PictureLocks, TheMiddleLightDoesNotCountAndALaterShowingIsDark) {
    open("change_color_9gge", gated, "{name: btnRoot, children: [" + row(9) + R"(]},
          {name: 'ximieRoot ', children: [{name: $i, repeat: {count: 9}, active: false}]},
          {name: dianLiangRoot, children: [{name: $i, repeat: {count: 9}}]})");
    at("dianLiangRoot/5").hide();
    // A press switches the light and its direct neighbours, here 3, 5, 6 and 9: 5 comes on and the
    // others go out. The second press restores the start, with only the middle dark, and that
    // counts as complete.
    press("6", "btnRoot");
    EXPECT_EQ(shownIn("dianLiangRoot"), "124578");
    press("6", "btnRoot");
    EXPECT_EQ(completions, 1);
    showAgain();
    press("1", "btnRoot");
    EXPECT_EQ(shownIn("dianLiangRoot"), "");
    EXPECT_EQ(shownIn("ximieRoot "), "123456789");
}

}  // namespace
}  // namespace sb
