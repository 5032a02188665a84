/*
 * Plays one script through the front screens in English, Chinese and Japanese on a small window
 * and expects the tool to pass each time.
 */
#include "playtest/tool_test.h"

namespace sb {
namespace {

using FrontScreens = ToolTest;

TEST_F(FrontScreens, CanBeWalkedInEveryLanguage) {
    const std::string script = fmt::format("{}/../../tests/screens/front_screens.play", testResourceRoot);
    for (const char* language : {"en", "zh", "ja"}) {
        EXPECT_THAT(playtest(fmt::format("--size 284x160 --lang {} --script '{}'", language, script)),
                    PassesSaying(""));
    }
}

}  // namespace
}  // namespace sb
