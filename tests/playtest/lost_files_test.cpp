/*
 * Plays a level part of the way in one run of the tool, deletes or halves one save file, and plays
 * on in two more runs. The first of these must report the loss and still get through the script
 * for that case; the second must start without a warning. The runs share one saves folder, so
 * their order matters: each goes on from what the one before left there.
 */
#include <filesystem>

#include "engine/resources/resource_file.h"
#include "playtest/tool_test.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Loss {
    std::string name;
    std::string file;
    std::string logged;
    std::string goesOn;  ///< A script that shows what the player meets, and that the level can be finished.
};

// Progress was kept, so the item is still held. The other script expects the first panel and no
// item.
const std::string asItWas = "expect item desk_key\npages 24\n";
const std::string afresh = "expect panel scene1\nexpect no-item desk_key\npages 24\n";

/// The real level 1, left in its middle, and then one file deleted or damaged.
class LostFile : public ToolTest, public ::testing::WithParamInterface<std::tuple<Loss, bool>> {
protected:
    std::string play(const std::string& script) {
        write("script.play", "enter 1\n" + script);
        const fs::path assets = fs::path(gameResourceRoot) / "../../assets";
        return playtest(fmt::format("--assets '{}' --script script.play --data-dir saves", assets.string()));
    }
    std::string read(const std::string& name) const {
        return readResourceFile(folder.path() / "saves" / name).value_or("");
    }
};

TEST_P(LostFile, IsReportedAndTheLevelCanStillBeFinished) {
    const auto& [loss, damaged] = GetParam();
    ASSERT_THAT(play("pages 10\n"), PassesSaying(""));
    const std::string records = read("progress.sav");
    const std::string inventory = read("infos_inventory_1.es3");
    const std::string half = read(loss.file).substr(0, read(loss.file).size() / 2);
    // A file that was never saved reads as "", so this proves that there is something to lose. 301
    // characters would be cut to 150.
    ASSERT_NE(half, "");
    fs::remove(folder.path() / "saves" / loss.file);
    if (damaged) write("saves/" + loss.file, half);

    EXPECT_THAT(play(loss.goesOn), PassesSaying(loss.logged));
    // Damaged contents are set aside under a new name; a deleted file leaves none, which reads as
    // "".
    EXPECT_EQ(read(loss.file + ".unreadable"), damaged ? half : "");
    // Starting afresh sets the inventory aside too, although another file was lost.
    if (loss.goesOn == afresh) EXPECT_EQ(read("infos_inventory_1.es3.unreadable"), inventory);
    if (loss.file == "device-id") EXPECT_EQ(read("progress.sav.unreadable"), records);
    EXPECT_THAT(play(""), ::testing::Not(HasSubstr("warning")));
}

const Loss losses[] = {
    {"Inventory", "infos_inventory_1.es3", "its items are restored", asItWas},
    {"Records", "progress.sav", "\"progress.sav\" is lost", afresh},
    {"Identifier", "device-id", "the saves cannot be read without it", afresh},
    {"Preferences", "preferences.dat", "the preferences are lost",
     "go s2_guizi2\nuse desk_key on drawer/click\nexpect page 11\n"},
};

// Four losses, each deleted and damaged, make eight cases, such as "InventoryDamaged".
INSTANTIATE_TEST_SUITE_P(Saves, LostFile, ::testing::Combine(::testing::ValuesIn(losses), ::testing::Bool()),
                         [](const auto& each) {
                             return std::get<0>(each.param).name +
                                    (std::get<1>(each.param) ? "Damaged" : "Deleted");
                         });

}  // namespace
}  // namespace sb
