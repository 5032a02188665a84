/*
 * Works code locks by tapping, typing and keying, then compares the texts they show and whether
 * they complete. `open` gives each lock the same prerequisite, so a right code entered before
 * `allow` must fail, and the same lock can then be solved after it.
 */
#include "engine/ui/input_field.h"
#include "support/game_test.h"

namespace sb {
namespace {

/// Each lock marks hint page 1, and needs a flag that `allow` sets.
class CodeLocks : public GameTest {
protected:
    void open(const std::string& type, const std::string& fields, const std::string& children) {
        openCloseUp(
            fmt::format("- {{name: lock, {}: {{isCheck: true, checkStringList: '7', OverChangeHelpPage: 1, "
                        "{}}}, children: [{}]}}",
                        type, fields, children));
    }
    void openKeypad(const std::string& type, const std::string& fields) {
        open(type, fields, R"(
            {name: InputText, Text: {}}, {name: cell$i, repeat: {count: 4}, Text: {}},
            {name: ReSetBtn, at: [0, -100], size: 70, Hotspot: {}},
            {name: keys, children: [{name: $i, repeat: {count: 3, step: [80, 0]}, size: 70, Hotspot: {}, btnClick: {}}]})");
    }
    void allow() { SQLManager::SaveOverGuiZi(1, 1, 7, 1); }
    void key(const std::string& digits) {
        for (const char digit : digits) tap(fmt::format("keys/{}", digit));
    }
    std::string textOf(const std::string& path) { return shown(path).get<Text>()->text; }
};

// Both wheels start at 2, so eight taps bring the first to 0 and nine bring the second to 1: the
// right code, but without the flag. Showing the lock again sets the wheels to 0. The first of the
// last three taps solves it, and the second wheel stays at 1 because the other two no longer turn
// it. The third wheel's a3 is not compared, as btnCount is 2.
TEST_F(CodeLocks, WheelsWrapResetAndStopWhenSolved) {
    open("inputNumbPassWord", "btnCount: 2, a1: '0', a2: '1', a3: '9'", R"(
        {name: $i, repeat: {count: 3, step: [80, 0]}, size: 70, Hotspot: {},
         children: [{name: Text, Text: {text: "2"}}]})");
    tap("lock/1", 8);
    tap("lock/2", 9);
    EXPECT_TRUE(wasLogged("1212"));
    EXPECT_FALSE(pageDone(1));

    Object& lock = shown("lock");
    lock.hide();
    lock.show();
    EXPECT_EQ(textOf("3/Text"), "0");
    allow();
    tap("lock/2", 3);
    EXPECT_TRUE(pageDone(1));
    EXPECT_EQ(textOf("2/Text"), "1");
}

// Tapping the second field ends the edit of the first. The last field has no such successor, so
// its text counts when Enter ends the edit.
TEST_F(CodeLocks, FieldsAreComparedWhenAnEditEnds) {
    open("inputPasword", "btnCount: 2, a1: sea, a2: '07'", R"(
        {name: $i, repeat: {count: 2, step: [200, 0]}, size: [160, 70], Hotspot: {}, InputField: {},
         children: [{name: Text, Text: {}}]})");
    allow();
    tap("lock/1");
    type("sea");
    tap("lock/2");
    type("07");
    EXPECT_FALSE(pageDone(1));
    player.press(Key::Enter);
    EXPECT_TRUE(pageDone(1));
    EXPECT_FALSE(shown("lock/1").get<InputField>()->interactable);
}

// A refused code stays readable for a moment and is then wiped, along with the key pressed
// meanwhile. Once 213 is accepted, neither the extra 1 nor the reset button changes the display.
TEST_F(CodeLocks, AKeypadWipesWhatDoesNotOpenIt) {
    openKeypad("jisuanqiPassWord", "Answerstr: '213'");
    key("213");
    wait(0.2);
    EXPECT_EQ(textOf("InputText"), "213");
    EXPECT_TRUE(heard("music/error"));
    key("1");
    wait(1);
    EXPECT_EQ(textOf("InputText"), "");

    allow();
    key("212");
    wait(1);
    EXPECT_FALSE(pageDone(1));
    key("2131");
    tap("ReSetBtn");
    wait(1);
    EXPECT_TRUE(pageDone(1));
    EXPECT_EQ(textOf("InputText"), "213");
}

TEST_F(CodeLocks, FourCellsTakeNoFifthKey) {
    openKeypad("jisuanqiPassWord_g7_s2_6", "Answerstr: '12312', showTexts: [cell1, cell2, cell3, cell4]");
    allow();
    key("12312");
    EXPECT_EQ(textOf("cell3") + textOf("cell4"), "31");
    EXPECT_FALSE(pageDone(1));
}

}  // namespace
}  // namespace sb
