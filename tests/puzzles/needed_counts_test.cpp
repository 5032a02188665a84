/*
 * Builds four small puzzle boards from YAML twice, once with the right number of things and once
 * with one fewer, and expects the short one to be refused. Both texts of a row go under the same
 * template name, so the second registration has to replace the first before the next build. The
 * refusal must give the file and line as well as the complaint.
 */
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace sb {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// `{n}` in `yaml` is the number of things counted; `right` of them build, one fewer is refused.
struct CountedBoard {
    const char* yaml;
    int right;
    const char* complaint;
};

const CountedBoard boards[] = {
    {"g1_s1_zhuananniu: {}\n"
     "children: [{name: '1'}, {name: lightRoot, children: [{name: l$i, repeat: {count: {n}}}]}]",
     7, "needs exactly 7 children of \"lightRoot\", not 6"},
    {"g3_light: {shows: lamps/*, btns: b/*}\n"
     "children: [{name: b}, {name: lamps, children: [{name: l$i, repeat: {count: {n}}}]}]",
     4, "needs at least 4 entries in \"shows\", not 3"},
    {"g5_daying: {btn: b, show: s}\n"
     "children: [{name: b}, {name: s, children: [{name: c$i, repeat: {count: {n}}}]}]",
     16, "needs exactly 16 children of \"show\", not 15"},
    {"g13_piano: {btns: keys/*}\n"
     "children: [{name: keys, children: [{name: k$i, repeat: {count: {n}}}]}]",
     20, "needs exactly 20 entries in \"btns\", not 19"},
};

using NeededCounts = GameTest;

TEST_F(NeededCounts, AWrongCountIsRefusedWithTheFileAndLine) {
    for (const auto& [yaml, right, complaint] : boards) {
        const auto board = [yaml](int count) {
            return "tag: board\n" + replaced(yaml, "{n}", std::to_string(count));
        };
        addTemplate("counted", board(right));
        EXPECT_NO_THROW(templates().build("counted")) << yaml;
        // For the first row, 7 lights build and 6 are refused.
        addTemplate("counted", board(right - 1));
        EXPECT_THAT([] { templates().build("counted"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("counted.yaml:2: "), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace sb
