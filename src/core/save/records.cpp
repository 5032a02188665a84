/*
 * Turns typed questions about a level into text records in the save store and back. Reads and
 * writes of records meet in GetDataByKey and SaveDataByKey, which share one key format and store
 * the key again in front of the value. The named pairs above them only choose a kind and interpret
 * the text, mostly through the local helpers, which fix the index at 0. Inventory and deletion
 * calls skip this format and go straight to the store.
 */
#include "core/save/records.h"

#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "core/save/comma_list.h"
#include "core/save/save_store.h"
#include "engine/base/strings.h"

namespace sb {
namespace {

using Name = SQLManager::Name;

constexpr const char* missing = SQLiteTT::missing;
constexpr const char* canOpenList = "AllCanOpenName";
constexpr const char* cannotOpenList = "AllDontCanOpenName";

SQLiteTT& store() {
    return ad_SQL::GetInstance();
}

// Level 3, scene 2, kind "_OverGuiZi" and index 1 give "L3_2_OverGuiZi1". The level must stay in
// front, because the store deletes a level by that prefix; its underscore keeps "L1_" from
// matching the records of level 10. Changing this format would orphan the records already saved.
std::string keyOf(Name kind, int level, int scene, int index) {
    return fmt::format("{}{}{}{}", SQLiteTT::levelPrefix(level), scene, kind, index);
}

std::string read(Name kind, int level, int scene) {
    return SQLManager::GetDataByKey(kind, level, scene, 0);
}

void write(Name kind, int level, int scene, const std::string& value) {
    SQLManager::SaveDataByKey(kind, level, scene, 0, value);
}

void writeFlag(Name kind, int level, int scene, bool value) {
    write(kind, level, scene, value ? "1" : "0");
}

// An unwritten list starts as the bare name, without a comma, so that the missing mark never
// becomes an entry. A name that is already listed causes the same text to be written again.
void addToList(Name kind, Name name, int level, int scene) {
    const std::string list = read(kind, level, scene);
    write(kind, level, scene, list == missing ? name : commaList::has(list, name) ? list : list + "," + name);
}

void removeFromList(Name kind, Name name, int level, int scene) {
    const std::string list = read(kind, level, scene);
    // The list is written only when the name is in it, so deleting an absent name does not create
    // a record.
    if (list != missing && commaList::has(list, name))
        write(kind, level, scene, commaList::without(list, name));
}

}  // namespace

SB_COMPONENT(SQLManager);

SQLManager& SQLManager::GetInstance() {
    static Handle<SQLManager> instance;
    return managerOnDemand(instance, "SQLManager");
}

void SQLManager::SaveDataByKey(Name kind, int level, int scene, int index, int value) {
    SaveDataByKey(kind, level, scene, index, std::to_string(value));
}

void SQLManager::SaveDataByKey(Name kind, int level, int scene, int index, const std::string& value) {
    const std::string key = keyOf(kind, level, scene, index);
    // The stored text repeats the key, as in "L3_2_OverGuiZi1|1"; GetDataByKey relies on the value
    // coming after the bar.
    store().AddData(key, key + "|" + value);
}

std::string SQLManager::GetDataByKey(Name kind, int level, int scene, int index) {
    // An unknown key comes back from the store as the missing mark, which has no bar and so yields
    // a single part. Since only the second part is returned, a bar inside the kind or the value
    // would cut the result short.
    const List<std::string> parts = split(store().GetValue(keyOf(kind, level, scene, index)), '|');
    return parts.size() > 1 ? parts[1] : missing;
}

void SQLManager::SaveOverGuiZi(int level, int scene, int index, int value) {
    SaveDataByKey("_OverGuiZi", level, scene, index, value);
}

int SQLManager::GetOverGuiZi(int level, int scene, int index) {
    // Text that is not a number reads like a record that was never written: both give -1, which
    // fails the test for above 0.
    return parseInt(GetDataByKey("_OverGuiZi", level, scene, index)).value_or(-1);
}

int SQLManager::GetOverEvent(int level, int scene, int index) {
    return parseInt(GetDataByKey("_OverEvent", level, scene, index)).value_or(-1);
}

void SQLManager::ChangeGuiZiState(int cabinet, int level, int scene, bool open) {
    // The cabinet's number becomes part of the kind, so the getter finds the record of cabinet 4
    // under the name "4". It then returns 1 for open, 0 for shut and -1 when no state was saved.
    writeFlag("_GuiZiState_" + std::to_string(cabinet), level, scene, open);
}

int SQLManager::GetGuiZiState(Name cabinet, int level, int scene) {
    return parseInt(read("_GuiZiState_" + cabinet, level, scene)).value_or(-1);
}

void SQLManager::ChangeOPState(Name saveKey, int level, int scene, bool open) {
    writeFlag("OP" + saveKey, level, scene, open);
}

bool SQLManager::GetOPState(Name saveKey, int level, int scene, bool fallback) {
    const std::string value = read("OP" + saveKey, level, scene);
    // The fallback counts only while nothing is stored; a saved "0" gives false even when the
    // fallback is true.
    return value == missing ? fallback : value == "1";
}

void SQLManager::SetOtherInfo(Name name, const std::string& text, int level, int scene) {
    write("OtherInfo_" + name, level, scene, text);
}

std::string SQLManager::GetOtherInfo(Name name, const std::string& fallback, int level, int scene) {
    const std::string value = read("OtherInfo_" + name, level, scene);
    return value == missing ? fallback : value;
}

void SQLManager::ChangePutItemState(Name putKey, int level, int scene, bool put) {
    writeFlag("_PutItemState_" + putKey, level, scene, put);
}

bool SQLManager::GetPutItemState(Name putKey, int level, int scene) {
    // No fallback is needed: the missing mark differs from "1", so an unwritten record reads as
    // false.
    return read("_PutItemState_" + putKey, level, scene) == "1";
}

void SQLManager::ChangePutItemState_canGet(Name slotKey, int level, int scene, const std::string& text) {
    write("PutItemState_canGet_" + slotKey, level, scene, text);
}

std::string SQLManager::GetPutItemState_canGet(Name slotKey, int level, int scene,
                                               const std::string& fallback) {
    const std::string value = read("PutItemState_canGet_" + slotKey, level, scene);
    return value == missing && !fallback.empty() ? fallback : value;
}

void SQLManager::ChangeGetItemState(Name item, int level, bool picked) {
    // The scene is fixed at 0 here and in the getter, so a picked item counts as picked throughout
    // its level.
    if (picked) writeFlag("_GetItemState_" + item, level, 0, true);
}

bool SQLManager::GetGetItemState(Name item, int level) {
    return read("_GetItemState_" + item, level, 0) == "1";
}

std::string SQLManager::GetAllCanOpenName(int level, int scene) {
    return read(canOpenList, level, scene);
}

void SQLManager::SetAllCanOpenName(int level, int scene, const std::string& list) {
    write(canOpenList, level, scene, list);
}

std::string SQLManager::GetAllDontCanOpenName(int level, int scene) {
    return read(cannotOpenList, level, scene);
}

void SQLManager::SetAllDontCanOpenName(int level, int scene, const std::string& list) {
    write(cannotOpenList, level, scene, list);
}

void SQLManager::addCanOpenName(Name name, int scene, int level) {
    // Taking the name off the opposite list first keeps it from being both on and off. The helpers
    // take level before scene, the reverse of these methods, and two swapped ints would still
    // compile.
    deleDontCanOpenName(name, scene, level);
    addToList(canOpenList, name, level, scene);
}

void SQLManager::addDontCanOpenName(Name name, int scene, int level) {
    deleCanOpenName(name, scene, level);
    addToList(cannotOpenList, name, level, scene);
}

void SQLManager::deleCanOpenName(Name name, int scene, int level) {
    removeFromList(canOpenList, name, level, scene);
}

void SQLManager::deleDontCanOpenName(Name name, int scene, int level) {
    removeFromList(cannotOpenList, name, level, scene);
}

std::string SQLManager::GetAllShowOBJName(int level, int scene) {
    return read("AllShowOBJName", level, scene);
}

void SQLManager::SetAllShowOBJName(int level, int scene, const std::string& list) {
    write("AllShowOBJName", level, scene, list);
}

bool SQLManager::isContainsValue(const std::string& list, Name name) {
    return commaList::has(list, name);
}

std::string SQLManager::deleKeyAndRegroup(const List<std::string>& parts, Name name) {
    // The parts are joined and then split again, so a part that holds a comma is treated as
    // several entries.
    return commaList::without(join(parts, ","), name);
}

void SQLManager::AddItem(Name item, int uses) {
    // The count is set, not added: an item with 2 uses left that is added with 3 has 3 afterwards,
    // not 5.
    store().Add_inventoryItem(item, GameManager::cur_level, uses);
}

bool SQLManager::UseItem(Name item) {
    // With 3 uses left this stores 2 and returns false; with 1 left it removes the item and
    // returns true. A count of 0 also returns true, and nothing is written.
    return store().UseItem(item);
}

int SQLManager::GetItemCount(Name item) {
    return store().GetItemCount(item);
}

List<std::string> SQLManager::GetInventory() {
    return store().GetAllInventory();
}

void SQLManager::DeleAllData(int level) {
    // Covers the level's records and inventory only; its hint marks and place are preferences,
    // which GameInfoDataManager::deleLevelData clears as well.
    store().DeleteAllTableInfo(level);
}

void SQLManager::DeleAll() {
    store().DeleteAll();
}

}  // namespace sb
