#pragma once

#include <string>

#include "core/save/reset_dialog.h"

namespace sb {

/// Wipes one level's progress, and reads the lists of items that are kept between levels.
class GameInfoDataManager final : public Component {
public:
    static GameInfoDataManager& GetInstance();

    /// The level's records, inventory, hint marks and place. It stays unlocked.
    static void deleLevelData(int level);
    /// One comma list, in the order of the levels.
    static std::string GetAllDontDestoryInventory();

private:
    void onStart() override { object().keepAcrossScenes(); }
};

/// The dialog that asks before levels are wiped, and the full reset of the game.
class reData final : public ResetDialog {
public:
    int level = 0;  ///< The level to wipe; 0 for every one.

    static void describe(Schema<reData>& schema);

    void SetLevel(int wiped) { level = wiped; }

    /// All progress goes. The launch count, the rating mark, the registries and the achievements stay.
    static void clearAllData();
    static void clearPrefsData();
    /// Whether the level on the screen has lost its save, so that it must write nothing back as it ends.
    static bool runningLevelIsWiped();
    /// Deletes the preferences that the list under this key names, and the list.
    static void deleKeysData(const std::string& listKey);

private:
    void onStart() override { open(36); }
    void answered(bool confirmed) override;
};

}  // namespace sb
