/*
 * Erases progress, which is split between the save store and the preferences, so each reset has to
 * clear both. A confirmed dialog wipes levels one by one through deleLevelData, while clearAllData
 * empties the store at once and removes many more preferences. Both note the running level when
 * its save goes, for runningLevelIsWiped to report.
 */
#include "core/save/resets.h"

#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "core/level/level_manager.h"
#include "core/save/comma_list.h"
#include "core/save/records.h"
#include "engine/storage/preferences.h"

namespace sb {
namespace {

/// The one level whose mark survives the full reset.
constexpr int levelThatStaysUnlocked = 7;

// Nothing here empties this after a wipe, so the answer of runningLevelIsWiped rests on whether
// the handle still counts as set.
Handle<gameSceneManager> wipedLevel;

void forget(const char* key, int number) {
    prefs().remove(key + std::to_string(number));
}

/// The level's hint marks below that page, and where the player stood in it.
void forgetWayThrough(int level, int pageLimit) {
    for (const char* key : {"new_showPage", "curScene_", "curSceneTX_"}) forget(key, level);
    // The limit is exclusive: 100 clears pages 0 to 99, and the full reset's 200 clears 0 to 199.
    for (int page = 0; page < pageLimit; ++page) prefs().remove(GameManager::pageKey(level, page));
}

}  // namespace

SB_COMPONENT(GameInfoDataManager);
SB_COMPONENT(reData);

GameInfoDataManager& GameInfoDataManager::GetInstance() {
    static Handle<GameInfoDataManager> instance;
    return managerOnDemand(instance, "GameInfoDataManager");
}

void GameInfoDataManager::deleLevelData(int level) {
    // Wiping a level other than the current one must leave the mark alone, or the running level
    // would be taken for wiped.
    if (level == GameManager::cur_level) wipedLevel = gameSceneManager::instance;
    SQLManager::DeleAllData(level);
    forgetWayThrough(level, 100);
}

std::string GameInfoDataManager::GetAllDontDestoryInventory() {
    std::string all;
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        const std::string kept = prefs().getString(fmt::format("DontDestoryInventory{}", level));
        // Levels without a list are skipped, so they add no empty entries. "a,b" from level 1 and
        // "c" from level 3 give "a,b,c"; an item kept by two levels appears twice.
        if (!kept.empty()) all = commaList::appended(all, kept);
    }
    return all;
}

void reData::describe(Schema<reData>& schema) {
    schema.field("level", &reData::level);
    schema.method("SetLevel", &reData::SetLevel);
}

void reData::answered(bool confirmed) {
    for (int each = 1; each <= GameManager::Max_level; ++each) {
        // With level 3 only the third pass wipes, with 0 every pass does, and after a no none
        // does. The dialog closes in each case.
        if (confirmed && (level == 0 || level == each)) GameInfoDataManager::deleLevelData(each);
    }
    dismiss();
}

void reData::clearAllData() {
    clearPrefsData();
    SQLManager::DeleAll();
    // No comparison with the current level is needed, since every level's save is gone.
    wipedLevel = gameSceneManager::instance;
}

bool reData::runningLevelIsWiped() {
    return static_cast<bool>(wipedLevel);
}

void reData::clearPrefsData() {
    deleKeysData("allTownKey");
    deleKeysData("taskManagerText");
    for (const char* key :
         {"MainMuisc", "TownPos", "PlayerPos", "deadTimer", "s16Position", "s5Position", "s6Position",
          "g1_showDJS", "IsPassOver", "IsPassOver_7", "startTalkOne", "curLevel", "curPassLevel"}) {
        prefs().remove(key);
    }
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        forgetWayThrough(level, 200);
        if (level != levelThatStaysUnlocked) forget("levelUnlock", level);
    }
    for (int number = 1; number <= 7; ++number) forget("g1_blq_", number);
    GameManager::deleAllEvent();
    for (int level = 1; level <= 3; ++level) {
        // The view comes before the level in these keys: view 19 of level 3 is "pos_scene19_3".
        for (int view = 1; view <= 19; ++view) prefs().remove(fmt::format("pos_scene{}_{}", view, level));
    }
}

void reData::deleKeysData(const std::string& listKey) {
    commaList::deleteListedPreferences(listKey);
}

}  // namespace sb
