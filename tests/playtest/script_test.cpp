#include "playtest/tool_test.h"

namespace sb {
namespace {

class Scripts : public ToolTest {
protected:
    std::string play(const std::string& lines) {
        write("a.play", "open playtest/desk  # over the title screen\n" + lines);
        return playtest("--script a.play --shots . --size 284x160");
    }
};

TEST_F(Scripts, PlayOnAcrossARestart) {
    EXPECT_THAT(play(R"(
        expect hidden "the lamp"
        tap -300,0
        expect picture "desk/the lamp" default
        tap note
        type "seven bells!!"
        press backspace 2
        expect text note "seven bells"
        restart
        expect gone desk
        expect scene home
        screenshot after)"),
                PassesSaying("after.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "after.png"));
}

TEST_F(Scripts, AFaultGivesItsLineAndItsReason) {
    const std::pair<const char*, const char*> faults[] = {
        {"tup switch", "unknown command \"tup\""},
        {"drag switch note", "this should read\n    drag TARGET to TARGET"},
        {"tap switch often", "cannot do that \"often\" times"},
        {"type \"open", "a quote is not closed"},
        {"tap \"the lamp\"", "tap \"the lamp\": \"the lamp\" is hidden"},
        {"expect hidden the_lamp", "expect hidden the_lamp: there is no such object"},
        {"expect gone switch", "expect gone switch: it is shown"},
        {"expect text note hello", "expect text note hello: the text is \"\", not \"hello\""},
        {"expect sound music/door", "expect sound music/door: heard since"},
        {"load nowhere", "load nowhere: the game logged"},
    };
    for (const auto& [line, reason] : faults) {
        EXPECT_THAT(play(line), FailsSaying(std::string("a.play:2: ") + reason));
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "failed-a.png"));
}

TEST_F(Scripts, TheContentCheckReportsEveryFaultButSkipsPartialTemplates) {
    write("index.tsv", "template\ta\ta.yaml\ntemplate\tb\tb.yaml\ntemplate\tc\tc.yaml\n");
    write("a.yaml", "size: 10\nNoSuchClass: {}");
    write("b.yaml", "size: 10\nText: {text: far too long}");
    write("c.yaml", "partial: true\nimage: no/such/picture");
    const std::string said = playtest("--check --resources .");
    EXPECT_THAT(said, FailsSaying("a.yaml:2"));
    EXPECT_THAT(said, FailsSaying("\"far too long\" does not fit"));
    EXPECT_THAT(said, ::testing::Not(FailsSaying("no/such/picture")));
}

}  // namespace
}  // namespace sb
