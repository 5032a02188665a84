/*
 * Runs the playtest tool on scripts and on small sets of resources, and judges it by its printed
 * output, its exit code and the pictures it leaves. The script tests cover a full play across a
 * restart and the message for each kind of fault. The content check tests write an index with its
 * templates and look for the faults, or for the classes that no level uses, in what the tool says.
 */
#include <filesystem>

#include "engine/base/strings.h"
#include "engine/resources/resources.h"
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

// Thirteen typed characters less two backspaces leave "seven bells". The last commands run after
// the restart, so the picture also shows that the script was played to its end.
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
    // The picture is named after the script, a.play, and the runs above share that name.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "failed-a.png"));
}

// The first two templates are whole and each has a fault; the third is partial, so its missing
// picture must not be reported. The last check means something only because the two before it have
// shown that the run exits with 1.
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

TEST_F(Scripts, TheContentCheckNamesThePartsThatNoLevelUses) {
    // The game's levels are blanked out. A close-up of level 5 uses a template that records a book as seen;
    // a template that no level uses shows things for it.
    std::string index = "template\tpuzzles/seen\tseen.yaml\ntemplate\tpuzzles/shown\tshown.yaml\n";
    for (const std::string& name :
         Resources(List<std::string>{gameResourceRoot}).names(ResourceKind::Template)) {
        if (name.starts_with("levels/")) index += fmt::format("template\t{}\tblank.yaml\n", name);
    }
    write("blank.yaml", "partial: true");
    write("seen.yaml", "lookBoos4: {}");
    write("shown.yaml", "checkHasbook4: {}");
    std::filesystem::create_directories(folder.path() / "levels/05");
    // Writes the close-up, runs the check and returns the one line that lists the unused classes.
    // An empty text leaves the close-up's own entry out of the index, so that only the blanks
    // remain.
    const auto unused = [&](const std::string& level) {
        write("levels/05/s1_guizi1.yaml", level);
        write("index.tsv",
              index + (level.empty() ? "" : "template\tlevels/05/s1_guizi1\tlevels/05/s1_guizi1.yaml\n"));
        const std::string said = playtest("--check --resources .");
        const std::size_t end = said.find(" are in no level yet: ");
        EXPECT_NE(end, std::string::npos) << said;
        // A fatal assertion cannot be used in a function that returns a value, so a missing notice
        // is recorded above and ends the lambda here.
        if (end == std::string::npos) return std::string();
        // If the notice is on the first line, rfind gives npos, and adding 1 wraps it round to 0,
        // the start of the text.
        const std::size_t start = said.rfind('\n', end) + 1;
        return said.substr(start, said.find('\n', end) - start);
    };
    // Three stages: nothing but partial blanks, then one whole but empty close-up, then the same
    // close-up with the template that records the book.
    const std::string none = unused("");
    const std::string before = unused("children: []");
    const std::string after = unused("children: [{name: puzzle, use: puzzles/seen}]");
    // The space and the comma make the whole name match, not a part of a longer one.
    EXPECT_THAT(before, ::testing::HasSubstr(" lookBoos4,"));
    EXPECT_THAT(after, ::testing::Not(::testing::HasSubstr(" lookBoos4,")));
    EXPECT_THAT(after, ::testing::HasSubstr(" checkHasbook4,"));
    // A class of the screens is no part of a level.
    EXPECT_THAT(after, ::testing::Not(::testing::HasSubstr("talkAction")));
    // The walkers' pad and the plain item viewer are shown in every level, though no level names them.
    for (const char* everywhere : {" Joystick,", " FillGameController,"}) {
        EXPECT_THAT(none, ::testing::HasSubstr(everywhere));
        EXPECT_THAT(before, ::testing::Not(::testing::HasSubstr(everywhere)));
    }
    // The notice starts with its number, so a line that begins "12 " gives 12.
    const auto count = [](const std::string& notice) { return parseInt(split(notice, ' ')[0]).value_or(0); };
    // Exactly one class has come into use; the one that only "puzzles/shown" holds still counts as
    // unused.
    EXPECT_EQ(count(after), count(before) - 1);
}

}  // namespace
}  // namespace sb
