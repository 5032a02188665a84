#include <fstream>

#include "core/panels/panel_manager.h"
#include "core/save/resets.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace sb {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using Records = SQLManager;

class Saves : public GameTest {
protected:
    void playALittle(int level) {
        GameManager::cur_level = level;
        GameManager::SetCurLevel(level);
        GameManager::UnlockLevel(level);
        GameManager::SetCurScene(3);
        GameManager::SetCurSceneTX("s3_guizi1");
        GameManager::changeCurPage(20);
        Records::SaveOverGuiZi(level, 3, 1, 1);
        Records::AddItem("marlinspike", 1);
    }

    /// Which of the things that `playALittle` did are still there.
    std::string tracesIn(int level) {
        GameManager::cur_level = level;
        GameManager::SetCurLevel(level);
        std::string traces;
        if (GameManager::GetLevelState(level) == 1) traces += "unlocked ";
        if (GameManager::GetCurScene() == 3) traces += "view ";
        if (!GameManager::GetCurSceneTX().empty()) traces += "close-up ";
        if (pageDone(20)) traces += "page ";
        if (Records::GetOverGuiZi(level, 3, 1) == 1) traces += "record ";
        if (!Records::GetInventory().empty()) traces += "item ";
        return traces;
    }
    static constexpr const char* everything = "unlocked view close-up page record item ";

    /// The content of each file in the data folder, by its name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder().path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            found[entry.path()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return found;
    }

    reData& openDialog() {
        return PanelManager::openOnLayer("Prefabs/public/reData", layer::ui)->get<reData>();
    }
};

TEST_F(Saves, RecordsReadAsTheirDefaultsUntilWrittenAndThenOutlastTheRun) {
    const auto readAll = [] {
        return fmt::format(
            "{} {} {} {} {} {} {} {}", Records::GetOverGuiZi(3, 2, 5), Records::GetGuiZiState("4", 3, 2),
            Records::GetOPState("box", 3, 2, true), Records::GetOtherInfo("dial", "none", 3, 2),
            Records::GetPutItemState("key", 3, 2), Records::GetPutItemState_canGet("rack", 3, 2, ""),
            Records::GetPutItemState_canGet("rack", 3, 2, "null"), Records::GetGetItemState("key", 3));
    };
    EXPECT_EQ(readAll(), "-1 -1 true none false -1 null false");
    Records::SaveOverGuiZi(3, 2, 5, 7);
    Records::ChangeGuiZiState(4, 3, 2, false);
    Records::ChangeOPState("box", 3, 2, false);
    Records::SetOtherInfo("dial", "", 3, 2);
    Records::ChangePutItemState("key", 3, 2, true);
    Records::ChangePutItemState_canGet("rack", 3, 2, "cup,null");
    Records::ChangeGetItemState("key", 3, true);
    Records::ChangeGetItemState("key", 3, false);
    restartGame();
    EXPECT_EQ(readAll(), "7 0 false  true cup,null cup,null true");
}

TEST_F(Saves, Level1Scene12IsNotLevel11Scene2) {
    Records::SaveOverGuiZi(1, 12, 1, 1);
    EXPECT_EQ(Records::GetOverGuiZi(11, 2, 1), -1);
}

TEST_F(Saves, AHotspotIsInOneOfTheTwoListsAndThereOnce) {
    for (const char* name : {"1", "12", "1"}) Records::addCanOpenName(name, 2, 3);
    EXPECT_EQ(Records::GetAllCanOpenName(3, 2), "1,12");
    EXPECT_EQ(Records::GetAllDontCanOpenName(3, 2), "-1");
    Records::addDontCanOpenName("1", 2, 3);
    EXPECT_EQ(Records::GetAllCanOpenName(3, 2), "12");
    Records::addCanOpenName("1", 2, 3);
    Records::addDontCanOpenName("12", 2, 3);
    EXPECT_EQ(Records::GetAllCanOpenName(3, 2), "1");
    EXPECT_EQ(Records::GetAllDontCanOpenName(3, 2), ",12");
}

TEST_F(Saves, UsesAreReplacedCountedDownOrEndless) {
    Records::AddItem("match", 5);
    Records::AddItem("match", 2);
    Records::AddItem("knife", -1);
    EXPECT_FALSE(Records::UseItem("match"));
    restartGame();
    EXPECT_TRUE(Records::UseItem("match"));
    EXPECT_TRUE(Records::UseItem("match"));
    EXPECT_FALSE(Records::UseItem("knife"));
    EXPECT_THAT(Records::GetInventory(), ElementsAre("knife"));
}

TEST_F(Saves, NoFileGivesAnItemAway) {
    playALittle(1);
    Records::ChangeGetItemState("marlinspike", 1, true);
    runFrames();
    const auto whileRunning = files();
    restartGame();
    for (const auto& written : {whileRunning, files()}) {
        EXPECT_THAT(written, testing::Contains(testing::Key(HasSubstr("infos_inventory_1.es3"))));
        for (const auto& [name, content] : written) EXPECT_FALSE(contains(content, "marlinspike")) << name;
    }
}

TEST_F(Saves, AnUnreadableSaveIsSetAsideBeforeTheNextWrite) {
    playALittle(1);
    restartGame();
    for (const auto& [name, content] : files()) {
        if (name.ends_with("progress.sav")) std::ofstream(name) << "waterlogged";
    }
    EXPECT_EQ(Records::GetOverGuiZi(1, 3, 1), -1);
    Records::SaveOverGuiZi(1, 3, 2, 1);
    restartGame();
    EXPECT_EQ(Records::GetOverGuiZi(1, 3, 2), 1);
    EXPECT_THAT(files(), testing::Contains(testing::Pair(testing::_, "waterlogged")));
}

TEST_F(Saves, AnInventoryFileThatDisagreesWithTheRecordsGivesWayToTheirCopy) {
    const std::filesystem::path folder = dataFolder().path();
    const auto inventoryOf = [&](int level) {
        restartGame();
        GameManager::cur_level = level;
        const List<std::string> items = Records::GetInventory();
        runFrames();
        return items;
    };
    playALittle(2);
    playALittle(1);
    runFrames();
    const std::filesystem::path older = folder / "older";
    std::filesystem::copy_file(folder / "infos_inventory_1.es3", older);
    Records::AddItem("lantern", 1);
    runFrames();

    std::filesystem::copy_file(folder / "infos_inventory_2.es3", folder / "infos_inventory_1.es3",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_THAT(inventoryOf(1), ElementsAre("marlinspike", "lantern"));
    std::filesystem::copy_file(older, folder / "infos_inventory_1.es3",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_THAT(inventoryOf(1), ElementsAre("marlinspike", "lantern"));
    EXPECT_THAT(inventoryOf(2), ElementsAre("marlinspike"));
}

TEST_F(Saves, TheDialogWipesItsLevelAndNoOther) {
    for (const int level : {1, 11}) playALittle(level);
    openDialog().SetLevel(1);
    tap("yes");
    settle();
    EXPECT_FALSE(world().find("Canvas_ui/Root")->childCount());
    restartGame();
    EXPECT_EQ(tracesIn(1), "unlocked ");
    EXPECT_EQ(tracesIn(11), everything);
}

TEST_F(Saves, WithoutALevelTheDialogWipesThemAllButOnlyWhenConfirmed) {
    for (const int level : {1, 16}) playALittle(level);
    for (const char* button : {"quxiao", "close"}) {
        const Handle<reData> dialog = openDialog();
        settle();
        tap(button);
        tap("yes");
        settle();
        EXPECT_FALSE(dialog);
        EXPECT_EQ(tracesIn(1), everything);
    }
    openDialog();
    tap("yes");
    for (const int level : {1, 16}) EXPECT_EQ(tracesIn(level), "unlocked ");
}

TEST_F(Saves, TheFullResetSparesOnlyLevel7sMarkAndTheRegistries) {
    for (const int level : {1, 7, 16}) playALittle(level);
    GameManager::SetIsPassOver();
    GameManager::setEventIsOk("knife");
    GameManager::regestCLPKey("badge");
    prefs().setString("taskManagerText", "task1,task2");
    const List<std::string> gone{"task2", "g1_blq_7", "pos_scene19_3", "new_showPage16", "startTalkOne"};
    for (const std::string& key : gone) prefs().setInt(key, 1);

    reData::clearAllData();
    restartGame();
    for (const std::string& key : gone) EXPECT_FALSE(prefs().has(key)) << key;
    for (const char* key : {"taskManagerText", "IsPassOver", "knife", "allEvent", "curLevel"}) {
        EXPECT_FALSE(prefs().has(key)) << key;
    }
    EXPECT_FALSE(GameManager::regestCLPKey("badge"));
    EXPECT_EQ(tracesIn(1) + tracesIn(16), "");
    EXPECT_EQ(tracesIn(7), "unlocked ");
}

TEST_F(Saves, KeptItemsAreListedInTheOrderOfTheLevels) {
    EXPECT_EQ(GameInfoDataManager::GetAllDontDestoryInventory(), "");
    prefs().setString("DontDestoryInventory16", "c");
    prefs().setString("DontDestoryInventory2", "a,b");
    EXPECT_EQ(GameInfoDataManager::GetAllDontDestoryInventory(), "a,b,c");
}

TEST_F(Saves, ARegistryComparesWholeEntries) {
    for (const auto enter :
         {GameManager::regestCLPKey, GameManager::regestEndEventKey, GameManager::regestKey}) {
        EXPECT_TRUE(enter("clue10"));
        EXPECT_TRUE(enter("clue1"));
        EXPECT_FALSE(enter("clue10"));
    }
    for (const char* key : {"allclpItems", "EndEventKey", "CJManagerText"}) {
        EXPECT_EQ(prefs().getString(key), "clue10,clue1");
    }
}

TEST_F(Saves, OnlyAPageThatTheLevelHasIsMarked) {
    enterLevel(3);
    for (const int page : {0, 21}) {
        GameManager::changeCurPage(page);
        EXPECT_THAT(takeErrors(), HasSubstr("no hint page"));
        EXPECT_FALSE(pageDone(page));
    }
    GameManager::changeCurPage(20);
    EXPECT_EQ(prefs().getInt("PageOpOver3_20"), 1);
    EXPECT_EQ(GameManager::GetInstance().hasOverPage.indexOf(true), 19);
    restartGame();
    EXPECT_EQ(GameManager::GetInstance().hasOverPage.indexOf(true), 19);
}

}  // namespace
}  // namespace sb
