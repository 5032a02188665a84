/*
 * Bakes a one-file asset folder with the real tool and then asks the playtest tool to open the
 * result. A broken file must stop the bake and keep the playtest from the output it left, until a
 * later bake into the same folder succeeds.
 */
#include "playtest/tool_test.h"

namespace sb {
namespace {

class FailedBake : public ToolTest {
protected:
    std::string bake() const {
        // The semicolon before echo lets the exit code be printed after a failure too, so that the
        // outcome can be read from the text.
        const std::string command = fmt::format(
            "cd '{}' && '{}' --assets assets --overlay-of base --out out --cache cache 2>&1; echo exit $?",
            folder.path().string(), besideExecutable("bake"));
        std::string said;
        std::FILE* pipe = popen(command.c_str(), "r");
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) said += static_cast<char>(c);
        pclose(pipe);
        return said;
    }
};

TEST_F(FailedBake, SaysErrorWithTheFileAndTheToolWillNotPlayWhatItLeft) {
    write("assets/panel.yaml", "children: [{name: lid}]\n");
    ASSERT_THAT(bake(), PassesSaying(""));
    EXPECT_THAT(playtest("--resources out --commands"), PassesSaying("tap TARGET"));

    write("assets/panel.yaml", "children: [{name: lid}\n");
    EXPECT_THAT(bake(), FailsSaying("error: assets/panel.yaml:2: end of sequence flow not found"));
    EXPECT_THAT(playtest("--resources out --commands"),
                FailsSaying("error: the last bake of out failed or has not ended"));

    write("assets/panel.yaml", "children: [{name: lid}]\n");
    ASSERT_THAT(bake(), PassesSaying(""));
    EXPECT_THAT(playtest("--resources out --commands"), PassesSaying("tap TARGET"));
}

}  // namespace
}  // namespace sb
