/*
 * Copies a small level into the test's folder, indexes its three panels, plays its script and then
 * searches the saves for item names. A panel such as scene1 is entered as game1/scene/scene1 with
 * the file scene1.yaml.
 */
#include <filesystem>

#include "engine/base/strings.h"
#include "engine/resources/resource_file.h"
#include "playtest/tool_test.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

using SmallLevel = ToolTest;

TEST_F(SmallLevel, ComesBackAfterARestartFromFilesThatNameNoItem) {
    fs::copy(fs::path(testResourceRoot) / "../../tests/fixtures/assets/small_level", folder.path());
    std::string index;
    for (const char* panel : {"scene1", "scene2", "s2_guizi1"}) {
        index += fmt::format("template\tgame1/scene/{0}\t{0}.yaml\n", panel);
    }
    write("index.tsv", index);
    EXPECT_THAT(playtest("--resources . --script inventory.play --data-dir saves --shots . --size 284x160"),
                PassesSaying("back.png"));

    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path() / "saves")) {
        if (!entry.is_regular_file()) continue;
        ++files;
        for (const char* item : {"screwdriver", "desk_key", "clapper"}) {
            // An unreadable file makes value() throw, so it cannot pass as one that names no item.
            EXPECT_FALSE(contains(readResourceFile(entry.path()).value(), item)) << entry.path();
        }
    }
    // Without this, an empty folder would pass the loop unchecked.
    EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace sb
