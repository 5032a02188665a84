#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace sb {

/// The encrypted store of every level's records and inventory. Game code reaches it through `SQLManager`.
class SQLiteTT final : public Component {
public:
    static constexpr const char* SQL_TABLE_NAME = "OPINFO";
    static constexpr const char* SQL_TABLE_NAME_INVENTORY = "infos_inventory";
    /// What a record that was never written reads as.
    static constexpr const char* missing = "-1";

    static inline Handle<SQLiteTT> Instance;

    /// How the key of each of a level's records begins.
    static std::string levelPrefix(int level);

    void AddData(const std::string& key, const std::string& storedText);
    void SetValue(const std::string& key, const std::string& storedText) { AddData(key, storedText); }
    std::string GetValue(const std::string& key) const;

    /// Replaces an earlier count. Negative uses never run out.
    void Add_inventoryItem(const std::string& name, int level, int uses);
    // These three mean the current level.
    /// True when the item is used up.
    bool UseItem(const std::string& name);
    int GetItemCount(const std::string& name) const;
    List<std::string> GetAllInventory() const;

    void DeleteAllTableInfo(int level);
    void DeleteAll();
    void initAllOpInfo();

private:
    void onCreate() override;

    std::map<std::string, std::string> AllOpInfo;
};

/// Creates the save store, once.
class ad_SQL final : public Component {
public:
    static SQLiteTT& GetInstance();
};

}  // namespace sb
