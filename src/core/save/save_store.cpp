#include "core/save/save_store.h"

#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "core/save/resets.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_package.h"
#include "engine/storage/storage.h"
#include "engine/storage/user_files.h"

namespace sb {
namespace {

/// In the main file: each level's inventory once more, because the records alone would never give the items
/// again.
constexpr const char* inventoryCopies = "inventory_copies";
/// A preference that is set while the main file exists, so that the loss of either shows.
constexpr const char* mainFileExists = "hasRecords";

SaveFile& mainFile() {
    return savePackage().file(SavePackage::defaultFile, deviceIdentifier());
}

SaveFile& changedMainFile() {
    prefs().setInt(mainFileExists, 1);
    return mainFile();
}

std::string inventoryName(int level) {
    return fmt::format("{}_{}.es3", SQLiteTT::SQL_TABLE_NAME_INVENTORY, level);
}

SaveFile& inventory(int level = GameManager::cur_level) {
    return savePackage().file(inventoryName(level), deviceIdentifier());
}

/// The inventory as its copy in the main file holds it.
std::string inventoryText(int level) {
    std::string copy;
    for (const std::string& item : inventory(level).keys())
        copy += fmt::format("{}|{}\n", item, inventory(level).getInt(item));
    return copy;
}

void copyInventory(int level) {
    changedMainFile().setMapEntry(inventoryCopies, std::to_string(level), inventoryText(level));
}

/// Both are written in one commit, so they differ only when a file is lost, or is an older one or another
/// level's put in its place. The copy is the one that agrees with the records.
void restoreLostInventories() {
    const SaveFile::StringMap copies = mainFile().getMap(inventoryCopies);
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        const auto copy = copies.find(std::to_string(level));
        if (copy == copies.end() || copy->second == inventoryText(level)) continue;
        log::warning("\"{}\" is lost or does not fit; its items are restored from \"{}\"",
                     inventoryName(level), SavePackage::defaultFile);
        savePackage().removeFile(inventoryName(level));
        for (const std::string& line : split(copy->second, '\n')) {
            const List<std::string> parts = split(line, '|');
            if (parts.size() == 2) inventory(level).setInt(parts[0], parseInt(parts[1]).value_or(1));
        }
    }
}

/// Items, hint marks and a place behind a door make no sense in a level whose puzzles are all unsolved again.
void startLevelsAfresh() {
    log::warning("\"{}\" is lost; the levels stay unlocked, and each starts afresh",
                 SavePackage::defaultFile);
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        userFiles().moveAside(inventoryName(level));
        GameInfoDataManager::deleLevelData(level);
    }
}

void makeUpForLostFiles() {
    // A file out of reach is not lost, and this run saves nothing that could make up for it.
    if (storage().trouble() == DataFolder::Trouble::Unread) return;
    const bool exists = !mainFile().keys().empty();
    const bool expected = prefs().has(mainFileExists);
    if (expected && !exists) startLevelsAfresh();
    if (exists && !expected) {
        log::warning("the preferences are lost; the levels keep their state, but must be unlocked again");
        prefs().setInt(mainFileExists, 1);
    }
    restoreLostInventories();
}

}  // namespace

SB_COMPONENT_AS(SQLiteTT, "SQLiter.SQLiteTT");
SB_COMPONENT(ad_SQL);

SQLiteTT& ad_SQL::GetInstance() {
    return managerOnDemand(SQLiteTT::Instance, "SQL");
}

void SQLiteTT::onCreate() {
    Instance = this;
    object().keepAcrossScenes();
    initAllOpInfo();
    makeUpForLostFiles();
}

std::string SQLiteTT::levelPrefix(int level) {
    return fmt::format("L{}_", level);
}

void SQLiteTT::initAllOpInfo() {
    AllOpInfo = mainFile().getMap(SQL_TABLE_NAME);
}

void SQLiteTT::AddData(const std::string& key, const std::string& storedText) {
    AllOpInfo[key] = storedText;
    changedMainFile().setMapEntry(SQL_TABLE_NAME, key, storedText);
}

std::string SQLiteTT::GetValue(const std::string& key) const {
    const auto found = AllOpInfo.find(key);
    return found == AllOpInfo.end() ? missing : found->second;
}

void SQLiteTT::Add_inventoryItem(const std::string& name, int level, int uses) {
    inventory(level).setInt(name, uses);
    copyInventory(level);
    SaveFile::IntSet levels = mainFile().getIntSet(SQL_TABLE_NAME_INVENTORY);
    if (levels.insert(level).second) changedMainFile().setIntSet(SQL_TABLE_NAME_INVENTORY, std::move(levels));
}

bool SQLiteTT::UseItem(const std::string& name) {
    const int uses = GetItemCount(name);
    if (uses == 1) inventory().remove(name);
    if (uses > 1) inventory().setInt(name, uses - 1);
    if (uses > 0) copyInventory(GameManager::cur_level);
    return uses == 0 || uses == 1;
}

int SQLiteTT::GetItemCount(const std::string& name) const {
    return inventory().getInt(name);
}

List<std::string> SQLiteTT::GetAllInventory() const {
    return inventory().keys();
}

void SQLiteTT::DeleteAllTableInfo(int level) {
    std::erase_if(AllOpInfo, [prefix = levelPrefix(level)](const auto& record) {
        return record.first.starts_with(prefix);
    });
    changedMainFile().setMap(SQL_TABLE_NAME, AllOpInfo);
    savePackage().removeFile(inventoryName(level));
    copyInventory(level);
    SaveFile::IntSet levels = mainFile().getIntSet(SQL_TABLE_NAME_INVENTORY);
    if (levels.erase(level)) changedMainFile().setIntSet(SQL_TABLE_NAME_INVENTORY, std::move(levels));
}

void SQLiteTT::DeleteAll() {
    mainFile().remove(SQL_TABLE_NAME);
    mainFile().remove(inventoryCopies);
    for (const int level : mainFile().getIntSet(SQL_TABLE_NAME_INVENTORY)) {
        savePackage().removeFile(inventoryName(level));
    }
    changedMainFile().setIntSet(SQL_TABLE_NAME_INVENTORY, {});
    initAllOpInfo();
}

}  // namespace sb
