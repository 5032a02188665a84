/*
 * Opens small puzzle boards in a close-up, taps their parts by name and checks when hint page 1 is
 * marked. Helpers write the YAML for rows of buttons and hidden pictures, `open` wraps it into one
 * object that carries the puzzle component, and `play` taps through a list. One table of boards
 * feeds two parameterised tests, for the winning tap and for prerequisites. The tests after them
 * cover what a plain list of taps cannot show, such as restarts, wrapping counters and slides cut
 * short.
 */
#include "engine/base/strings.h"
#include "support/game_test.h"

namespace sb {
namespace {

/// A row of hot-spots with these names, each with more of its own.
std::string buttons(const std::string& names, int y, const std::string& more = "") {
    // Doubled braces come out of fmt as single ones. The step of 70 against a size of 64 leaves 6
    // units between neighbours, so the hot-spots do not overlap.
    return fmt::format(
        "{{name: $item, repeat: {{each: [{}], step: [70, 0]}}, at: [-400, {}], size: 64, Hotspot: {{}}, {}}}",
        names, y, more);
}

std::string group(const std::string& name, const std::string& children) {
    return fmt::format("{{name: {}, children: [{}]}}", name, children);
}

std::string hidden(const std::string& names) {
    return fmt::format("{{name: $item, repeat: {{each: [{}]}}, active: false}}", names);
}

struct Board {
    std::string type;
    // Goes into a flow mapping after another key; an empty text leaves a trailing comma, which
    // YAML allows.
    std::string fields;
    List<std::string> children;
    std::string taps;  ///< Only the last of them wins.
};

class SmallBoards : public GameTest {
protected:
    /// Its completion marks hint page 1.
    Object& open(const Board& board) {
        return openCloseUp(fmt::format("- {{name: board, {}: {{OverChangeHelpPage: 1, {}}}, children: [{}]}}",
                                       board.type, board.fields, join(board.children, ", ")))
            .find("root/board");
    }
    void play(const std::string& taps) {
        for (const std::string& target : split(taps, ' ')) {
            tap(target);
            // Lets the move end before the next tap, so that a puzzle busy with an animation does
            // not miss one.
            wait(0.6);
            settle();
        }
    }
};

const Board redAndGreen{
    "g3_light",
    "shows: lamps/*, btns: b/*",
    {group("b", buttons("0, 1, 2, 3", 0)),
     group("lamps", "{name: l$i, repeat: {count: 4}, children: [{name: red}, " + hidden("green") + "]}")},
    "b/2 b/2 b/1 b/3 b/0"};

// Where a row has an answer text for its buttons, the taps end in that answer after a false start.
// `w w b b w` ends in wbbw, which is 0110 with w as 0 and b as 1, and `y x x y x` ends in xyx. The
// board with seven children under `lightRoot` is won by the seventh tap on its one button. Names
// that repeat within a row are told apart by `#1` and `#2`.
const Board boards[] = {
    {"XiangQi",
     "btns: p/*, kk: frame",
     {"{name: frame}",
      group("p",
            "{name: $i, repeat: {count: 25, from: 0, columns: 5, step: [70, -70]}, at: [0, 200], "
            "size: 64, Hotspot: {}, Button: {onClick: {call: BtnClick, on: ../.., with: $i}}}")},
     "p/20 p/12 p/12 p/21 p/21 p/12"},
    // The second "a" is not appended again, and a third part starts its slot afresh.
    {"g10_zuhezimu",
     "shows: s/*, btns: b/*, answer: [ab, c]",
     {group("b", buttons("a, b, c", 0)),
      group("s",
            "{name: $i, repeat: {count: 2, step: [80, 0]}, at: [0, 150], size: 64, Image: {}, children: [" +
                hidden("a, b, c") + "]}")},
     "b/a s/2 b/a b/b b/c s/1 b/b b/b b/a"},
    {"MaoJiGuan",
     "tras: g/*, fz: f, sz: s, fzans: 1, szans: 11",
     {hidden("f, s"), group("g", buttons("1, 2, 3, 4, 5", 0))},
     "g/2 g/2 g/4 g/3 g/1 g/1 g/5"},
    {"g1_",
     "",
     {buttons("btn1, btn2, btn3, btn4, btn5, reStartBtn", 0), group("root", hidden("1, 2, 3, 4, 5"))},
     "btn5 reStartBtn btn3 btn4 btn2 btn1"},
    {"g1_btnClickGame",
     "",
     {buttons("btn1, btn2, btn3, reStart", 0), group("root1", hidden("1, 2, 3, 4, 5, 6")),
      group("root2", hidden("1, 2, 3, 4, 5, 6")), group("root3", hidden("1, 2, 3, 4, 5, 6"))},
     "btn3 reStart btn1 btn2 btn3 btn1 btn2"},
    {"g1_s11_clickGame",
     "anRoot: off, lightRoot: lit, btnRoot: b",
     {group("b", buttons("1, 2, 3, 4, 5", 0)), group("lit", hidden("1, 2, 3, 4, 5")),
      group("off", hidden("1, 2, 3, 4, 5"))},
     "b/1 b/2 b/3 b/4 b/5"},
    {"g1_s1_zhuananniu",
     "",
     {buttons("1", 0), group("lightRoot", hidden("a, b, c, d, e, f, g"))},
     "1 1 1 1 1 1 1"},
    {"g1_tanZhaoDeng",
     "white: w, blue: b, whiteBtn: w, blueBtn: b, answer: 0110",
     {"{name: $item, repeat: {each: [w, b], step: [80, 0]}, size: 64, Image: {}}"},
     "w w b b w"},
    {"g5_shunxu", "btns: b/*, shows: b, answer: xyx", {group("b", buttons("x, y", 0))}, "y x x y x"},
    redAndGreen,
    {"SaoLei",
     "btns: c/*, ans: [true, true, true, true, true, true, true, true, true, true], "
     "ans2: [false, false, false, false, false, false, false, false, false, false], "
     "ans3: [true, false, false, false, false, false, false, false, true, true]",
     {group("c", buttons("0, 1, 2, 3, 4, 5, 6, 7, 8, 9", 0, "children: [{name: cell}, {name: flag}]"))},
     "c/0 c/1 c/3 c/1"},
    {"g6_s1_按格子小游戏",
     "restartBtn: ok, btns: c/*, shows: m/*, ans: [1, 0, 1]",
     {buttons("ok", 100), group("c", buttons("0, 1, 2", 0)), group("m", hidden("a, b, c"))},
     "c/0 c/2 ok c/2 c/2 c/1 c/0 ok"},
    {"LianLianKan",
     "btns: t/*",
     {group("t", buttons("a, b, a, b", 0, "children: [{name: picture}, {name: mark}]"))},
     "t/a#1 t/a#1 t/b#1 t/b#2 t/a#2 t/a#1"},
    {"g6_shuiLongTou",
     "item: cock, left: l, right: r, answer: 0011",
     {buttons("l, r, cock", 0)},
     "l r r l l l r r"},
    {"g5_game_qiu",
     "zuoTrRoot: [1, 2, 3, 7], youTrRoot: [8, 4]",
     {hidden("1, 2, 3, 4, 7, 8"), group("pos", hidden("1, 2, 3, 4, 7, 8")),
      group("btn", buttons("1, 2, 3", 0))},
     "btn/1 btn/1 btn/1 btn/1 btn/3 btn/2"},
    {"g5_showChange", "clothes: rail, btn: b", {buttons("b", 0), group("rail", hidden("1, 2, 3, 4"))}, "b"},
    {"DianjiHuanTu",
     "gos: p/*",
     {buttons("b", 0, "Button: {onClick: {call: Click, on: ..}}"), group("p", hidden("1, 2, 3, 4"))},
     "b"},
};

class SmallBoard : public SmallBoards, public ::testing::WithParamInterface<Board> {};

TEST_P(SmallBoard, IsWonByTheLastTapAndNoEarlier) {
    open(GetParam());
    for (const std::string& target : split(GetParam().taps, ' ')) {
        // Asked before each tap, so an early win stops the test and names the tap that would have
        // followed it.
        ASSERT_FALSE(pageDone(1)) << "before " << target;
        play(target);
    }
    EXPECT_TRUE(pageDone(1));
}

TEST_P(SmallBoard, WaitsForPrerequisitesUnlessItIgnoresThem) {
    // These types complete although prerequisite 7 is never met. A new row of such a type must be
    // added here too, since both the outcome and the sheet text are compared with this list.
    const List<std::string> ignoring{"g1_s11_clickGame", "g1_s1_zhuananniu", "g1_tanZhaoDeng", "g5_shunxu",
                                     "g3_light",         "g5_showChange",    "DianjiHuanTu"};
    Board board = GetParam();
    board.fields = "isCheck: true, checkStringList: '7', " + board.fields;
    open(board);
    play(board.taps);
    EXPECT_EQ(pageDone(1), ignoring.contains(board.type));
    // What the class declares for its sheet is what it does.
    EXPECT_THAT(ComponentType::named(board.type)->sheet(),
                ::testing::HasSubstr(ignoring.contains(board.type) ? "ignores prerequisites: yes"
                                                                   : "ignores prerequisites: no"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmallBoard, ::testing::ValuesIn(boards));

TEST_F(SmallBoards, RingsTurnedRightJustBeforeTheGameClosesCountWhenItOpensAgain) {
    open({"g7_s1_10_xiaoyouxi",
          "btns: b/*, start_values: [0, 0, 0, 0], ans_values: [1, 1, 1, 1], dushu: -90",
          {group("b", buttons("0, 1, 2, 3", 0))},
          ""});
    tap("b/0");
    // No time passes between the tap and the restart, so the win has to be noticed on reopening.
    // The one tap is expected to bring the four values from 0 to the 1 in `ans_values`.
    restartGame();
    wait(0.5);
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SmallBoards, SolvedBreakersComeBackGreenOnly) {
    open(redAndGreen);
    play(redAndGreen.taps);
    restartGame();
    EXPECT_TRUE(isShown("l1/green"));
    EXPECT_FALSE(isShown("l1/red"));
}

TEST_F(SmallBoards, TheDieAndTheTelevisionWrapAndTheTelevisionMarksItsPages) {
    enterLevel(9);
    for (const char* type : {"g6_shaizi", "g9_dianshi"}) {
        openCloseUp(fmt::format("- {{name: board, {}: {{shows: f/*, btn: b}}, children: [{}, {}]}}", type,
                                buttons("b", 0), group("f", hidden("1, 2, 3"))),
                    type);
        // Four presses over three pictures go past the end: counted from picture 1 they lead to 2,
        // 3, 1 and 2.
        play("b b b b");
        EXPECT_TRUE(isShown("f/2") && !isShown("f/1") && !isShown("f/3")) << type;
        play("return");
    }
    EXPECT_TRUE(pageDone(29) && pageDone(30) && pageDone(31) && pageDone(32));
}

TEST_F(SmallBoards, ChessAcceptsTheTwoLikePiecesEitherWayRound) {
    // This board reports its win through the button named in `click`, whose own action marks page
    // 1, instead of through `OverChangeHelpPage`.
    openCloseUp(fmt::format(
        R"(
      - name: board
        ChessGameController: {{grids: cells, pieces: tray, click: won, piecesOnBoardAnswer: [0, 1, 2, 3, 4],
                              piecesOnBoardAnswer1: [4, 3, 2, 1, 0]}}
        children:
          - {{name: won, active: false, Button: {{onClick: {{call: GameManager.changeCurPage, with: 1}}}}}}
          - {}
          - {})",
        group("tray", buttons("1, 2, 3, 4, 5", 0,
                              "Button: {onClick: {call: PieceClick, on: ../.., with: .}}, "
                              "children: [{name: look, Image: {}}]")),
        group("cells", buttons("1, 2, 3, 4, 5", 100,
                               "Image: {}, Button: {onClick: {call: BoardClick, on: ../.., with: .}}"))));
    // The first piece is taken back once, and a full cell refuses the second.
    play("tray/1 cells/2 cells/2 tray/1 cells/1 tray/2 cells/1 cells/2 tray/3 cells/3 tray/4 cells/5 tray/5");
    // By now cells 1, 2, 3 and 5 hold pieces 1, 2, 3 and 4, while piece 5 is picked up but not yet
    // placed.
    EXPECT_FALSE(pageDone(1));
    // Counted from 0, the cells now read 0, 1, 2, 4, 3. That is the first answer with its last two
    // pieces swapped, and it matches neither list as written.
    play("cells/4");
    EXPECT_TRUE(pageDone(1));
}

TEST_F(SmallBoards, TheWatchStopsOnceItIsSet) {
    const Object& watch = open({"g8_huaibiao",
                                "hour: h, minute: m, hourBtn: b/h, minuteBtn: b/m",
                                {hidden("h, m"), group("b", buttons("h, m", 0))},
                                ""});
    tap("b/h", 7);
    // Four taps of 30 degrees make the -120 expected below. The fifth comes once the time is right
    // and must change nothing, or the hand would stand at -150.
    tap("b/m", 4 + 1);
    wait(1);
    EXPECT_NEAR(angleBetween(-120, watch.find("m")->angle), 0, 0.1);
}

TEST_F(SmallBoards, TheLastSlideIsKeptForTheHundredthPress) {
    open({"DianjiHuanTu",
          "gos: p/*",
          {buttons("b", 0, "Button: {onClick: {call: Click, on: ..}}"), group("p", hidden("1, 2, 3, 4, 5"))},
          ""});
    // From p/1 the taps lead through 2, 3 and 4 back to 1, so the fifth slide is passed over.
    tap("b", 4);
    EXPECT_TRUE(isShown("p/1") && !isShown("p/5"));
    // With the four before, this makes 99 taps.
    tap("b", 95);
    EXPECT_TRUE(isShown("p/5"));
    // Three taps past the last slide give p/4, so the short cycle is running again.
    tap("b", 3);
    EXPECT_TRUE(isShown("p/4") && !isShown("p/5"));
}

TEST_F(SmallBoards, ClothesComeToTheFrontInTheirCycle) {
    const Object& board = open({"g5_showChange",
                                "clothes: rail, btn: b",
                                {buttons("b", 0), group("rail", hidden("1, 2, 3, 4"))},
                                ""});
    std::string fronts;
    for (int i = 0; i < 7; ++i) {
        tap("b");
        // The last of the four children is the one in front. It starts as 4, and the taps go down
        // to 1 and back up before turning again: 3, 2, 1, 2, 3, 4, 3.
        fronts += board.find("rail")->child(3).name;
    }
    EXPECT_EQ(fronts, "3212343");
}

TEST_F(SmallBoards, AResetStopsABlockInMidSlide) {
    const Object& board =
        openCloseUp("- {name: hold, use: puzzles/cargo_shift/cargo_shift}").find("root/hold");
    const Vec2 start = board.find("cargo/4")->position;
    tap("cargo/4");
    runFrames(1);
    // Makes sure that the slide has begun; without this the final comparison would also pass for a
    // block that never moved.
    ASSERT_NE(board.find("cargo/4")->position, start);
    tap("reDataBtn");
    settle();
    EXPECT_EQ(board.find("cargo/4")->position, start);
}

}  // namespace
}  // namespace sb
