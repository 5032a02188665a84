#include "core/save/save_store.h"

#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "engine/storage/save_package.h"

namespace sb {
namespace {

SaveFile& mainFile() {
    return savePackage().file(SavePackage::defaultFile, deviceIdentifier());
}

std::string inventoryName(int level) {
    return fmt::format("{}_{}.es3", SQLiteTT::SQL_TABLE_NAME_INVENTORY, level);
}

SaveFile& inventory(int level = GameManager::cur_level) {
    return savePackage().file(inventoryName(level), deviceIdentifier());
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
}

std::string SQLiteTT::levelPrefix(int level) {
    return fmt::format("L{}_", level);
}

void SQLiteTT::initAllOpInfo() {
    AllOpInfo = mainFile().getMap(SQL_TABLE_NAME);
}

void SQLiteTT::AddData(const std::string& key, const std::string& storedText) {
    AllOpInfo[key] = storedText;
    mainFile().setMapEntry(SQL_TABLE_NAME, key, storedText);
}

std::string SQLiteTT::GetValue(const std::string& key) const {
    const auto found = AllOpInfo.find(key);
    return found == AllOpInfo.end() ? missing : found->second;
}

void SQLiteTT::Add_inventoryItem(const std::string& name, int level, int uses) {
    inventory(level).setInt(name, uses);
    SaveFile::IntSet levels = mainFile().getIntSet(SQL_TABLE_NAME_INVENTORY);
    if (levels.insert(level).second) mainFile().setIntSet(SQL_TABLE_NAME_INVENTORY, std::move(levels));
}

bool SQLiteTT::UseItem(const std::string& name) {
    const int uses = GetItemCount(name);
    if (uses == 1) inventory().remove(name);
    if (uses > 1) inventory().setInt(name, uses - 1);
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
    mainFile().setMap(SQL_TABLE_NAME, AllOpInfo);
    savePackage().removeFile(inventoryName(level));
    SaveFile::IntSet levels = mainFile().getIntSet(SQL_TABLE_NAME_INVENTORY);
    if (levels.erase(level)) mainFile().setIntSet(SQL_TABLE_NAME_INVENTORY, std::move(levels));
}

void SQLiteTT::DeleteAll() {
    mainFile().remove(SQL_TABLE_NAME);
    for (const int level : mainFile().getIntSet(SQL_TABLE_NAME_INVENTORY)) {
        savePackage().removeFile(inventoryName(level));
    }
    mainFile().setIntSet(SQL_TABLE_NAME_INVENTORY, {});
    initAllOpInfo();
}

}  // namespace sb
