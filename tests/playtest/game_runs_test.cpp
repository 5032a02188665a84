/*
 * Runs the playtest tool on a small game and judges it by its printed text and exit code. The
 * fixture copies that game into a folder of its own and writes the index by which its files are
 * found; a test then plays it as it is, or breaks one place in a file and expects the matching
 * complaint. runWith undoes its change, while a file replaced with write stays so for the rest of
 * the test. Where a kill must strike at a certain moment, tests try seeds until one does it.
 */
#include <algorithm>
#include <filesystem>

#include <sched.h>

#include "core/game/game_manager.h"
#include "engine/base/strings.h"
#include "engine/resources/picture_codec.h"
#include "engine/resources/resource_file.h"
#include "engine/resources/resources.h"
#include "playtest/tool_test.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

/// The tool on a copy of tests/fixtures/tiny_game, which a test may break.
class TinyGame : public ToolTest {
protected:
    // Rows of the index are kind, name and file, split by tabs. The names of the game's own level
    // 1 are pointed at an empty template first, and then the fixture's files get rows of their
    // own.
    TinyGame() {
        fs::copy(fs::path(testResourceRoot) / "../../tests/fixtures/tiny_game", folder.path(),
                 fs::copy_options::recursive);
        std::string index;
        // The real level 1 would mark this one's pages.
        write("blank.yaml", "partial: true");
        for (const std::string& name :
             Resources(List<std::string>{gameResourceRoot}).names(ResourceKind::Template)) {
            if (name.starts_with("levels/01/")) index += fmt::format("template\t{}\tblank.yaml\n", name);
        }
        for (const char* name : {"puzzles/latch", "scenes/office"})
            index += fmt::format("template\t{0}\t{0}.yaml\n", name);
        // A level file is listed under two names, for scene1 both levels/01/scene1 and
        // game1/scene/scene1; the walkthrough is no template and gets no row.
        for (const fs::path& file : fs::directory_iterator(folder.path() / "levels/01")) {
            if (file.stem() == "walkthrough") continue;
            for (const char* place : {"levels/01", "game1/scene"}) {
                index += fmt::format("template\t{0}/{1}\tlevels/01/{1}.yaml\n", place, file.stem().string());
            }
        }
        write("index.tsv", index);
    }

    std::string run(const std::string& options) {
        // A quarter of 1136 x 640 each way. The hint tests call playtest without it, as they look
        // at pixels of the full picture.
        return playtest("--resources . --size 284x160 " + options);
    }

    /// Runs with one piece of a file replaced.
    std::string runWith(const std::string& file, const std::string& from, const std::string& to,
                        const std::string& options) {
        // The check for the old text makes a test fail when the fixture no longer has it, instead
        // of running the unbroken file unnoticed. The file is put back before returning, so calls
        // do not add up.
        const std::string text = readResourceFile(folder.path() / file).value();
        EXPECT_THAT(text, ::testing::HasSubstr(from));
        write(file, replaced(text, from, to));
        const std::string said = run(options);
        write(file, text);
        return said;
    }

    const std::string walkthrough = "levels/01/walkthrough.yaml";
};

TEST_F(TinyGame, TheLevelPassesEveryKindOfRun) {
    // Compares the whole output, so a warning or an extra line fails too.
    EXPECT_EQ(run("--level 1"), "level 1: 4/24 pages\nexit 0\n");
    EXPECT_THAT(run("--level 1 --resume"), PassesSaying("(5 starts), level 1: 4/24 pages"));
    EXPECT_THAT(run("--level 1 --shuffle 1"), PassesSaying("4/24 pages"));
}

TEST_F(TinyGame, EnteringWaitsForTheSettingsBarToTuckItselfAway) {
    // The bar's home button stands where the gear comes once the bar has gone: a player who looks at the
    // level and taps the gear means the gear.
    write("gear.play", "enter 1\ntap -528,283\nexpect shown goHomeBtn\nexpect scene gameScene\n");
    // The tap lies 40 from the left edge and 37 from the top of a 1136 x 640 screen measured from
    // its middle; these units do not shrink with the window.
    EXPECT_THAT(run("--script gear.play"), PassesSaying(""));
}

TEST_F(TinyGame, TheLevelSurvivesKills) {
    for (const char* seed : {"1", "2", "3"}) {
        const std::string said = run(std::string("--level 1 --kill ") + seed);
        EXPECT_THAT(said, PassesSaying("4/24 pages"));
        // The space before the 0 keeps counts such as 10 or 20 from matching; a run without a kill
        // inside a commit would prove too little.
        EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr(" 0 inside a commit")));
    }
}

TEST_F(TinyGame, EachKindOfRunFindsItsKindOfFault) {
    EXPECT_THAT(runWith(walkthrough, ", use rag on lock", "", "--level 1"),
                FailsSaying("walkthrough.yaml:4: page 3: it is not marked"));
    EXPECT_THAT(runWith("levels/01/s1_guizi2.yaml", "Page: 2", "Page: 3", "--level 1"),
                FailsSaying("page 2: it is not marked"));
    // With the need for page 1 gone, this shuffle plays a page that uses the iron key before the
    // one that hands it out.
    EXPECT_THAT(runWith(walkthrough, "needs: [1], ", "", "--level 1 --shuffle 2"),
                FailsSaying("\"iron_key\" is not in the bar"));
    EXPECT_THAT(runWith("levels/01/scene2.yaml", "side: right}", "side: right}, active: false", "--level 1"),
                FailsSaying("the button from scene2 to scene3 is hidden"));
}

TEST_F(TinyGame, ProgressThatIsNotSavedShowsOnlyWhenTheGameStops) {
    const std::string lock = "levels/01/s3_guizi1.yaml";
    const std::string saved = "open_guizi: {saveOpenInfoKey: hole, ";
    const std::string unsaved = "active: false\n    open_guizi: {";
    // A straight run does not need the saved state, so the missing key does no harm; only a new
    // start finds the hole hidden again.
    EXPECT_THAT(runWith(lock, saved, unsaved, "--level 1"), PassesSaying("4/24 pages"));
    EXPECT_THAT(runWith(lock, saved, unsaved, "--level 1 --resume"), FailsSaying("\"hole\" is hidden"));

    // The lever goes for good at the tap, while the page is marked only at the end of the dialogue.
    write("levels/01/s1_guizi2.yaml", R"(
use: ui/closeup
children:
  - {name: catch, at: [-200, 0], size: 80, Hotspot: {}}
  - name: lever
    open_guizi:
      {saveOpenInfoKey: lever, DefaultValue: true, 完成后是否隐藏自己: true, 完成后要打开的物体列表: ../voice}
    children: [{name: click, size: 80, Hotspot: {}}]
  - name: voice
    active: false
    talkAction: {talkID: 1004, startTalk: true, OverChangeHelpPage: 2}
    children: [{name: click}])");
    // Resuming starts anew between pages, when the dialogue has ended and page 2 is marked. It
    // takes a kill between the tap and the end of the dialogue to lose the page.
    EXPECT_THAT(run("--level 1 --resume"), PassesSaying("4/24 pages"));
    std::string said;
    // A seed decides where the kill falls. The first one that ends in a failure stops the loop,
    // and the text checked below shows that it failed for the expected reason.
    for (int seed = 1; seed <= 10 && !said.ends_with("exit 1\n"); ++seed)
        said = run(fmt::format("--level 1 --kill {}", seed));
    EXPECT_THAT(said, FailsSaying("page 2: it is not marked"));
}

TEST_F(TinyGame, AStrokeThatWipesTheWholeWindowIsNotMadeAgainAfterAKill) {
    // The lock goes for good, and marks its page, as the stroke enters the second pane: before the pointer is
    // up.
    write("levels/01/s1_guizi2.yaml", R"(
use: ui/closeup
children:
  - name: window
    HuaDongPW:
      {btn: panes, black: [], white: [panes/a, panes/b], saveOpenInfoKey: window, DefaultValue: true,
       完成后是否隐藏自己: true, OverChangeHelpPage: 2}
    children:
      - name: panes
        children:
          - name: $item
            repeat: {each: [a, b], step: [120, 0]}
            size: 100
            tag: PW
            Hotspot: {}
            PW_box: {}
            children: [{name: frost, size: 90, color: "#ddeeff"}, {name: wiped, size: 90, color: "#4488aa"}])");
    const std::string text = readResourceFile(folder.path() / walkthrough).value();
    // One stroke over both panes replaces the two taps; a kill after it must not call for a second
    // stroke on a window that is gone.
    write(walkthrough, replaced(text, "do: [tap catch, tap lever]", "do: trace panes/a panes/b"));
    EXPECT_THAT(run("--level 1"), PassesSaying("4/24 pages"));
    for (int seed = 1; seed <= 6; ++seed) {
        EXPECT_THAT(run(fmt::format("--level 1 --kill {}", seed)), PassesSaying("4/24 pages"))
            << "seed " << seed;
    }
}

TEST_F(TinyGame, RunsAsManyAtATimeAsItHasCoresToRunOn) {
    // The mask is inherited by the processes that the test starts, so narrowing it here narrows
    // the tool. The full set is kept to be put back.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    // Takes the first two cores that the test itself may use, since a container may not own cores
    // 0 and 1. With a single one the count is 1, and so is the number expected below.
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
        if (CPU_ISSET(core, &all)) CPU_SET(core, &two);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const std::string onTwo = run("--puzzles");
    // Put back at once, because the next runs and later tests in this process would otherwise stay
    // on two cores.
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_THAT(onTwo, PassesSaying(fmt::format("1/1 passed, {} at a time", CPU_COUNT(&two))));
    EXPECT_THAT(run("--puzzles -j 5"), PassesSaying("1/1 passed, 5 at a time"));
    EXPECT_THAT(run("--puzzles -j 0"), FailsSaying("-j needs at least 1"));
}

TEST_F(TinyGame, AKillKeepsTheItemThatAViewHandsOnce) {
    // The view hands the stub as it is made: after any kill the bar holds it once, as without kills.
    const std::string view = "levels/01/scene3.yaml";
    for (const char* seed : {"1", "2", "3"}) {
        EXPECT_THAT(runWith(view, "use: ui/view\n", "use: ui/view\naddItemByLoad: {st1: stub}\n",
                            std::string("--level 1 --kill ") + seed),
                    PassesSaying("4/24 pages"));
    }
}

TEST_F(TinyGame, AKillBetweenTwoJoinedStepsDoesTheFirstAgain) {
    // The rag shows the lever for as long as the close-up is open, and no longer.
    write("levels/01/s1_guizi2.yaml", R"(
use: ui/closeup
children:
  - name: lever
    open_guizi: {saveOpenInfoKey: lever, DefaultValue: true, 完成后是否隐藏自己: true, OverChangeHelpPage: 2}
    children: [{name: click, size: 80, color: "#44aa88", active: false}]
  - name: catch
    shifoushiyongchuzi: {useItems: [rag], 完成后要打开的物体列表: [../lever/click]}
    children: [{name: click, at: [-200, 0], size: 80, color: "#4488aa"}]
  - {name: voice, active: false})");
    const std::string page = "2: {where: s1_guizi2, do: [tap catch, tap lever]}";
    const std::string joined = "2: {needs: [1], where: s1_guizi2, do: [use rag on catch, and tap lever]}";
    // The two versions differ only in the word "and", which ties the steps together, so a
    // difference in outcome is due to it.
    const std::string loose = "2: {needs: [1], where: s1_guizi2, do: [use rag on catch, tap lever]}";
    std::string said;
    int seed = 1;
    // The loop raises the seed once more after the failing run, so the seed that failed is seed -
    // 1, and the joined steps below are run with that same one.
    for (; seed <= 12 && !said.ends_with("exit 1\n"); ++seed)
        said = runWith(walkthrough, page, loose, fmt::format("--level 1 --kill {}", seed));
    // The step that fails is the second: the close-up has been opened anew, and the lever is
    // hidden until the rag is used again.
    ASSERT_THAT(said, FailsSaying("page 2: ./levels/01/walkthrough.yaml:3: tap lever: "));
    EXPECT_THAT(runWith(walkthrough, page, joined, fmt::format("--level 1 --kill {}", seed - 1)),
                PassesSaying("4/24 pages"));
}

TEST_F(TinyGame, AfterAKillAMarkedPageDoesNoStepAgain) {
    // The lever marks the page and is saved as gone; a kill in the wait after it must bring back neither its
    // tap, though that says "again", nor the catch's, whose goal the gone lever can never show again.
    write("levels/01/s1_guizi2.yaml", R"(
use: ui/closeup
children:
  - name: lever
    open_guizi: {saveOpenInfoKey: lever, DefaultValue: true, 完成后是否隐藏自己: true, OverChangeHelpPage: 2}
    children: [{name: click, size: 80, color: "#44aa88", active: false}]
  - {name: catch, at: [-200, 0], size: 80, color: "#4488aa", Button: {onClick: {show: ../lever/click}}}
  - {name: voice, active: false})");
    const std::string page = "2: {where: s1_guizi2, do: [tap catch, tap lever]}";
    // The wait after the last tap leaves time for a kill when the page is already marked.
    for (const char* steps :
         {"tap catch, again tap lever, wait 3", "tap catch until shown lever/click, tap lever, wait 3"}) {
        for (int seed = 1; seed <= 3; ++seed) {
            EXPECT_THAT(runWith(walkthrough, page, fmt::format("2: {{where: s1_guizi2, do: [{}]}}", steps),
                                fmt::format("--level 1 --kill {}", seed)),
                        PassesSaying("4/24 pages"))
                << steps << ", seed " << seed;
        }
    }
}

TEST_F(TinyGame, AfterAKillTheStepsOfABoardThatIsSavedTapByTapGoOnFromWhatItShows) {
    // Every trade of two plates is saved at once, and a pick that is not followed by its trade is not.
    write("levels/01/s1_guizi2.yaml", R"(
use: ui/closeup
children:
  - name: stencils
    use: puzzles/crate_stencils/crate_stencils
    with: {back: /return, level: 1, scene: 1, key: stencils}
    open_guizi: {saveOpenInfoKey: stencils, DefaultValue: true, 完成后是否隐藏自己: true, OverChangeHelpPage: 2})");
    const std::string page = "2: {where: s1_guizi2, do: [tap catch, tap lever]}";
    // Plate 7 takes part twice: plate 1 gets its picture, then plate 2 gets the one that came from
    // plate 1. A pair tapped again would trade back, so these steps cannot simply be repeated on a
    // board that kept them.
    const std::string trades =
        "tap plate1, tap plate7, tap plate2, tap plate7, tap plate4, tap plate6, tap plate5, "
        "tap plate9";
    // The same four trades, each with the goal that shows it done, so that after a kill a finished
    // trade is passed over and an open one is made.
    const std::string goals =
        "tap plate1, and tap plate7 until picture plate1 anchor-red, tap plate2, "
        "and tap plate7 until picture plate2 star-blue, tap plate4, and tap plate6 until "
        "picture plate4 anchor-red, tap plate5, and tap plate9 until page 2";
    const auto pageOf = [](const std::string& steps) {
        return fmt::format("2: {{where: s1_guizi2, do: [{}]}}",
                           replaced(steps, "tap plate", "tap stencils/plate"));
    };
    EXPECT_THAT(runWith(walkthrough, page, pageOf(trades), "--level 1"), PassesSaying("4/24 pages"));
    std::string said;
    int seed = 1;
    for (; seed <= 12 && !said.ends_with("exit 1\n"); ++seed)
        said = runWith(walkthrough, page, pageOf(trades), fmt::format("--level 1 --kill {}", seed));
    ASSERT_THAT(said, FailsSaying("page 2: it is not marked after its steps"));
    // The seed that broke the plain steps must do no harm now, and neither must new starts between
    // pages.
    for (const std::string& options : {fmt::format("--kill {}", seed - 1), std::string("--resume")}) {
        EXPECT_THAT(runWith(walkthrough, page, pageOf(goals), "--level 1 " + options),
                    PassesSaying("4/24 pages"))
            << options;
    }
    // The two plates trade back and forth, and never bear a bell.
    EXPECT_THAT(
        runWith(walkthrough, page, pageOf("tap plate1, and tap plate7 until picture plate1 bell-red"),
                "--level 1"),
        FailsSaying("until picture plate1 bell-red: it is not so after the steps were played 20 times"));
}

TEST_F(TinyGame, AGoalHasItsPlaceOnlyOnTheLastOfTheStepsThatItJoins) {
    // Three misuses and their complaints: a goal in the middle of joined steps, a goal together
    // with a count of taps, and a goal outside the pages.
    const std::string page = "do: [tap catch, tap lever]";
    EXPECT_THAT(
        runWith(walkthrough, page, "do: [tap catch until shown lever/click, and tap lever]", "--level 1"),
        FailsSaying("\"until\" belongs on the last of the steps that \"and\" joins"));
    EXPECT_THAT(runWith(walkthrough, page, "do: [tap catch 2 until shown lever/click]", "--level 1"),
                FailsSaying("takes no number of times"));
    EXPECT_THAT(runWith(walkthrough, "do: tap hole", "do: tap hole until page 4", "--level 1"),
                FailsSaying("only a page's steps can say \"until\""));
}

TEST_F(TinyGame, TheMonkeyFindsADeadEnd) {
    // The sound level passes first, so the failure below comes from the return button, which is
    // scaled to nothing. The broken level gets ten times as many taps, since random ones must
    // first find that one close-up.
    EXPECT_THAT(run("--level 1 --monkey 400"), PassesSaying("400 random taps"));
    EXPECT_THAT(runWith("levels/01/s1_guizi2.yaml", "\nchildren:\n",
                        "\nchildren:\n  - {name: return, scale: 0}\n", "--level 1 --monkey 4000"),
                FailsSaying("no way back to a view from \"s1_guizi2\""));
}

TEST_F(TinyGame, HintPicturesRingTheTargetAndAreMadeOnlyOnce) {
    const std::string options = "--resources . --hints";
    ASSERT_THAT(playtest(options), PassesSaying("level 1: 4 hint pictures"));
    const Pixels picture = decodePicture(readResourceFile(folder.path() / "help/1/4.jpg").value()).value();
    // The target is in the middle of the picture, at 568, 320, and rows count downwards, so this
    // is 56 above it. The bounds below are wide because JPEG changes colours a little.
    const Rgba onRing = picture.at(568, 320 - 56);
    EXPECT_TRUE(onRing.r > 220 && onRing.g > 160 && onRing.b < 130);

    // Output with nothing but the exit code means that no picture was made again.
    EXPECT_EQ(playtest(options), "exit 0\n");
    EXPECT_THAT(runWith(walkthrough, "do: tap bolt", "do: tap bolt, ring: knob", "--hints"),
                FailsSaying("to ring"));
}

TEST_F(TinyGame, HintPicturesLeaveOutTheWordsThatChangeWithTheLanguage) {
    // Over page 4's close-up, in white: an interface text on the left, and digits that no language changes on
    // the right, the lower ones on a label that the code could have filled.
    const std::string inside = "levels/01/s3_inside.yaml";
    write(inside, readResourceFile(folder.path() / inside).value() + R"(
  - name: words
    use: ui/label
    with: {id: 1}
    at: [-300, 150]
    size: [400, 120]
    Text: {size: 90, minSize: 90, bold: true, color: "#ffffff"}
  - {name: digits, at: [300, 150], size: [400, 120], Text: {text: "8888", size: 90, bold: true, color: "#ffffff"}}
  - name: count
    use: ui/label
    at: [300, -150]
    size: [400, 120]
    Text: {text: "8888", size: 90, minSize: 90, bold: true, color: "#ffffff"})");
    ASSERT_THAT(playtest("--resources . --hints"), PassesSaying("level 1: 4 hint pictures"));
    const Pixels picture = decodePicture(readResourceFile(folder.path() / "help/1/4.jpg").value()).value();
    // Counts nearly white pixels in a 400 x 120 box, the size of the texts. The scene's 150 above
    // the middle is row 320 - 150 = 170 in the picture.
    const auto whiteAround = [&](int centreX, int centreY = 320 - 150) {
        int count = 0;
        for (int y = centreY - 60; y < centreY + 60; ++y) {
            for (int x = centreX - 200; x < centreX + 200; ++x) {
                const Rgba pixel = picture.at(x, y);
                count += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
            }
        }
        return count;
    };
    // Only the text taken by its id goes; the label with digits of its own stays, though it is
    // built from the same template.
    EXPECT_EQ(whiteAround(568 - 300), 0);
    EXPECT_GT(whiteAround(568 + 300), 500);
    EXPECT_GT(whiteAround(568 + 300, 320 + 150), 500);
}

TEST_F(TinyGame, TheCheckAppliesTheRulesOfLevelDesign) {
    const struct {
        const char *file, *from, *to, *finding;
    } faults[] = {
        {"s1_guizi2", "talkID: 1004", "talkID: 1999", "has no text 1999"},
        {"s1_guizi2", "OverChangeHelpPage: 2", "DefaultValue: false",
         "walkthrough.yaml:3: no operation marks"},
        {"s1_guizi1", "twine, ", "string, ", "\"string\" has no icon"},
        {"s3_inside", "size: 80", "size: [80, 63]", "80 x 63 is too small"},
        {"scene1", "at: [200, 0]", "at: [500, 0]", "scene1.yaml:7: scene1/btn_2: it reaches under the HUD"},
        {"scene1", "at: [200, 0]", "at: [420, 0]", "btn_2: it reaches under the HUD"},
        {"s3_inside", "color: \"#aa4444\"}",
         "color: \"#aa4444\"}, {name: knob, box: [0, 260, 90, 90], Hotspot: {}, Button: {}}",
         "knob: it reaches under the HUD"},
        {"scene2", "scene1, scene3", "scene1, scene9", "opens \"scene9\""},
        {"s1_guizi2", "{name: catch, at: [-200, 0], size: 80,",
         "{name: aside, use: ui/aside, with: {id: 1, box: [300, 300, 90, 40]}}\n  - {name: catch, at: [-200, "
         "0], size: 80,",
         "aside: a hot-spot of 90 x 40 is too small"},
        {"s1_guizi2", "open_guizi: {", "open_guizi: {guiziPath: openGuiziRoot/7, ",
         "s1_guizi2.yaml:4: s1_guizi2/root/lever: inView or guiziPath \"openGuiziRoot/7\" names nothing in "
         "scene1"},
        {"s1_guizi2", "saveOpenInfoKey: voice", "saveOpenInfoKey: junk",
         "s1_guizi2/root/voice: saves its state under the key \"junk\" of level 1, view 1, as "
         "levels/01/s1_guizi1.yaml:4: s1_guizi1/root/junk does"},
        {"s1_guizi2", "\nchildren:\n",
         "\nchildren:\n  - {name: a, use: puzzles/crate_stencils/crate_stencils}\n  - {name: b, use: "
         "puzzles/crate_stencils/crate_stencils}\n",
         "s1_guizi2/root/b: saves its board under the key \"stencil\" of level 9, view 2, as "},
    };
    // The unbroken game fails as well, having 4 pages of 24, so the exit code alone proves
    // nothing: a finding must be missing here and appear with its fault.
    const std::string sound = run("--check");
    EXPECT_THAT(sound, FailsSaying("has 4 pages, not 24"));
    for (const auto& fault : faults) {
        EXPECT_THAT(sound, ::testing::Not(::testing::HasSubstr(fault.finding)));
        EXPECT_THAT(runWith(fmt::format("levels/01/{}.yaml", fault.file), fault.from, fault.to, "--check"),
                    FailsSaying(fault.finding));
    }
}

TEST_F(TinyGame, ADraftLandsWithThePagesThatItHas) {
    const std::string pages = R"(pages:
  1: {where: s1_guizi1, do: [tap junk, tap item1, tap item2]}
  2: {where: s1_guizi2, do: [tap catch, tap lever]}
  3: {needs: [1], where: s3_guizi1, do: [use iron_key on lock, use rag on lock]}
)";
    // Page 4 and the exit are left out, which only a draft may do.
    write(walkthrough, "draft: true\n" + pages);
    for (const char* kind : {"", "--resume", "--shuffle 1", "--kill 1"}) {
        EXPECT_THAT(run(fmt::format("--level 1 {}", kind)), PassesSaying("level 1: 3/24 pages")) << kind;
    }
    EXPECT_THAT(run("--level 1 --monkey 400"), PassesSaying("400 random taps"));

    // The other levels as they are, drafts too, with stand-ins for their hint pictures, which are not made
    // yet.
    ASSERT_THAT(run("--hints 1"), PassesSaying("level 1: 3 hint pictures"));
    std::string pictures;
    for (int level = 2; level <= GameManager::Max_level; ++level) {
        const std::string file = fmt::format("levels/{:02}/walkthrough.yaml", level);
        const fs::path source = fs::path(testResourceRoot) / "../../assets" / file;
        if (!fs::exists(source)) continue;
        fs::create_directories((folder.path() / file).parent_path());
        fs::copy(source, folder.path() / file);
        for (int page = 1; page <= GameManager::pageCountOf(level); ++page) {
            // The pages of the other levels share the picture made for page 1 of this one; the
            // check is content that there is a picture.
            pictures +=
                fmt::format("picture\thelp/{}/{}\thelp/1/1.jpg\t1136\t640\t0\t0\t0\t0\t0\t0\n", level, page);
        }
    }
    write("others.tsv", pictures);
    EXPECT_THAT(run("--check"), PassesSaying("level 1: 3 of 24 pages written"));

    // Without the draft mark the same pages are first refused for the missing exit, and with an
    // exit for their number.
    write(walkthrough, pages);
    EXPECT_THAT(run("--level 1"), FailsSaying("walkthrough.yaml:1: \"exit\" is missing"));
    write(walkthrough, pages + "exit: {where: scene3, do: tap door}\n");
    EXPECT_THAT(run("--check"), FailsSaying("level 1: the walkthrough has 3 pages, not 24"));
}

TEST_F(TinyGame, AKeepsakeNeedsOnlyPagesThatTheLevelHas) {
    const std::string exit = "exit: {where: scene3, do: tap door}";
    EXPECT_THAT(runWith(walkthrough, exit, exit + "\nkeepsake: {needs: [5], where: scene1, do: tap junk}",
                        "--level 1"),
                FailsSaying("walkthrough.yaml:9: that is no earlier page"));
    EXPECT_THAT(runWith(walkthrough, exit, exit + "\nkeepsake: {where: scene1, ring: [junk]}", "--level 1"),
                FailsSaying("walkthrough.yaml:9: unknown key \"ring\""));
    EXPECT_THAT(runWith(walkthrough, exit, exit + "\nkeepsake: {needs: [4], where: scene1, do: tap junk}",
                        "--level 1"),
                PassesSaying("4/24 pages"));
}

TEST_F(TinyGame, ADraftIsMissingForAPlayer) {
    // The draft takes the place of the last level that the build has not made yet: one that it has would show
    // through under its game names.
    const List<std::string> made =
        Resources(List<std::string>{gameResourceRoot}).names(ResourceKind::Template);
    // Counts down to the highest level that has no scene1 under its game name. Level 1 is the
    // fixture's own and cannot serve, so reaching it skips the test.
    int level = GameManager::Max_level;
    while (level > 1 && std::ranges::find(made, fmt::format("game{}/scene/scene1", level)) != made.end())
        --level;
    if (level == 1) GTEST_SKIP() << "every level is made";

    // As the bake lists a draft: under its own names only.
    std::string index;
    for (const fs::path& file : fs::directory_iterator(folder.path() / "levels/01")) {
        if (file.stem() != "walkthrough")
            index += fmt::format("template\tlevels/{}/{}\tlevels/01/{}.yaml\n", level, file.stem().string(),
                                 file.stem().string());
    }
    write("draft.tsv", index);
    fs::create_directories(folder.path() / fmt::format("levels/{}", level));
    write(fmt::format("levels/{}/walkthrough.yaml", level),
          "draft: true\npages:\n  1: {where: s1_guizi1, do: [tap junk, tap item1, tap item2]}\n");
    write("enter.play", fmt::format("enter {}\nexpect shown missing/home\n", level));

    // Entering it as a player leads to the screen for a missing level, while a run by number plays
    // the same draft and counts its one page.
    EXPECT_THAT(run("--script enter.play"), PassesSaying(""));
    EXPECT_THAT(run(fmt::format("--level {}", level)),
                PassesSaying(fmt::format("level {}: 1/{} pages", level, GameManager::pageCountOf(level))));
}

TEST_F(TinyGame, TheCheckTriesEveryTextInItsBox) {
    write("talk.tsv", "text\tData/talkInfo\ttalk.json\n");
    // Entry 1 is 200 words long and too much for its box; entry 2 is one hieroglyph, for which
    // there is no font.
    write("talk.json", fmt::format(R"([{{"国家": "美国", "talkID": "1", "info": "1|{}"}},
                                       {{"国家": "日本", "talkID": "2", "info": "1|𓀀"}}])",
                                   join(List<std::string>(200, "word"), " ")));
    // Where the bake would have found the first, and nothing of the second.
    write("talk.places", "1\ten\tlevels/01/text.yaml\t12\n");
    const std::string said = run("--check");
    EXPECT_THAT(said, FailsSaying("levels/01/text.yaml:12: dialogue 1 (en): \"word word"));
    EXPECT_THAT(said, FailsSaying("word\" does not fit"));
    EXPECT_THAT(said, FailsSaying("Data/talkInfo 2: no font has"));
}

TEST_F(TinyGame, TheCheckReportsEveryFaultOfATemplateAndBlamesNoPageForThem) {
    const std::string inside = "levels/01/s3_inside.yaml";
    const std::string fields =
        runWith(inside, "open_guizi: {", "open_guizi: {twist: 1, turn: 2, ", "--check");
    EXPECT_THAT(fields, FailsSaying("s3_inside.yaml:4: open_guizi has no field \"twist\""));
    EXPECT_THAT(fields, FailsSaying("s3_inside.yaml:4: open_guizi has no field \"turn\""));
    const std::string children =
        runWith(inside, "children:\n",
                "children:\n  - {name: a, use: ui/gone}\n  - {name: b, use: ui/lost}\n", "--check");
    EXPECT_THAT(children, FailsSaying("no template \"ui/gone\""));
    EXPECT_THAT(children, FailsSaying("no template \"ui/lost\""));
    const std::string unbuilt = runWith(inside, "use: ui/closeup", "use: ui/nothing", "--check");
    EXPECT_THAT(unbuilt, FailsSaying("there is no template \"ui/nothing\""));
    // A template with faults may also hide the operation that marks its page. That follows from
    // the fault already reported and must not be told as a second one.
    for (const std::string& said : {fields, children, unbuilt})
        EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("no operation marks")));
}

TEST_F(TinyGame, TheCheckFindsAParagraphsLastLineThatWrappingLeavesNearlyEmpty) {
    write("tips.tsv", "text\tData/GameTip\ttips.json\ntemplate\tPrefabs/public/tipPanel\ttip.yaml\n");
    // Ten ideographs fill a line.
    write("tip.yaml",
          "children: [{name: info, children: [{name: Text, size: [400, 200], Text: {size: 40}}]}]");
    // At size 40 a box 400 wide holds ten ideographs, so the first text leaves one ideograph and a
    // full stop on its second line. Two still count as nearly empty and three do not; of single
    // words, lamp is too short and lantern is long enough.
    const struct {
        const char *country, *text;
        bool widowed;
    } tips[] = {
        {"中国", "一二三四五六七八九十一。", true},
        {"日本", "一二三四五六七八九十一二三", false},
        {"USA", "一二三四五六七八九十 lamp.", true},
        {"USA", "一二三四五六七八九十 lamp is lit.", false},
        {"USA", "一二三四五六七八九十 lantern.", false},
        {"USA", "一二三四五六七八九十\\nlamp.", false},
        // Punctuation is not counted, and a paragraph ends at a written break as well as at the end.
        {"中国", "一二三四五六七八九十一二。", true},
        {"日本", "一二三四五六七八九十一。\\n一二三四五。", true},
        {"日本", "一二三四五六七八九十\\n一二。", false},
    };
    List<std::string> rows;
    for (int i = 0; i < std::ssize(tips); ++i) {
        rows.push_back(fmt::format(R"({{"国家": "{}", "talkID": "{}", "info": "{}"}})", tips[i].country,
                                   i + 1, tips[i].text));
    }
    write("tips.json", "[" + join(rows, ",") + "]");
    const std::string said = run("--check");
    for (int i = 0; i < std::ssize(tips); ++i) {
        // Works both ways: a text marked false must have no finding.
        EXPECT_EQ(said.find(fmt::format("Data/GameTip {}: ", i + 1)) != said.npos, tips[i].widowed)
            << tips[i].text;
    }
}

TEST_F(TinyGame, APuzzleIsProvedOnItsBench) {
    const std::string script = "puzzles/latch.play";
    EXPECT_THAT(run("--puzzles"), PassesSaying("puzzles/latch: won, restarts, rough play"));
    EXPECT_THAT(run("--puzzles hinge"), FailsSaying("no puzzle script has \"hinge\""));
    // Dropping the second use leaves the latch unsolved; dropping only the word "and" further down
    // keeps it solvable in one go, but not with a restart between the two uses.
    EXPECT_THAT(runWith(script, "and use twine on click", "", "--puzzles"), FailsSaying("is not solved"));
    EXPECT_THAT(runWith(script, "and use rag", "use rag", "--puzzles"),
                FailsSaying("restarting after each action"));
    // The loose button is no part of the solution, so it takes rough play to press it, and the
    // effect that it then shows makes the game log a complaint.
    EXPECT_THAT(
        runWith(
            "puzzles/latch.yaml", "\nchildren:\n",
            "\nchildren:\n  - {name: trap, active: false, enterTX: {str: nowhere}}\n"
            "  - {name: loose, at: [300, 0], size: 90, Hotspot: {}, Button: {onClick: {show: ../trap}}}\n",
            "--puzzles"),
        FailsSaying("rough play\n  the game logged"));
}

}  // namespace
}  // namespace sb
