#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

/// The typed face of the save store: it turns a level, a scene and a name into a record. A record that was
/// never written reads as -1, "-1", false or the given fallback.
class SQLManager final : public Component {
public:
    using Name = const std::string&;

    static SQLManager& GetInstance();

    static void SaveDataByKey(Name kind, int level, int scene, int index, int value);
    static void SaveDataByKey(Name kind, int level, int scene, int index, const std::string& value);
    static std::string GetDataByKey(Name kind, int level, int scene, int index);

    /// Finished flags, which prerequisites test: done when above 0.
    static void SaveOverGuiZi(int level, int scene, int index, int value);
    static int GetOverGuiZi(int level, int scene, int index);
    static int GetOverEvent(int level, int scene, int index);

    /// Whether a view shows a cabinet as opened.
    static void ChangeGuiZiState(int cabinet, int level, int scene, bool open);
    static int GetGuiZiState(Name cabinet, int level, int scene);

    /// Whether an operation's object is shown.
    static void ChangeOPState(Name saveKey, int level, int scene, bool open);
    static bool GetOPState(Name saveKey, int level, int scene, bool fallback);

    /// A puzzle's state as free text, without "|".
    static void SetOtherInfo(Name name, const std::string& text, int level, int scene);
    static std::string GetOtherInfo(Name name, const std::string& fallback, int level, int scene);

    static void ChangePutItemState(Name putKey, int level, int scene, bool put);
    static bool GetPutItemState(Name putKey, int level, int scene);

    /// What lies in a group of slots. An empty fallback gives "-1".
    static void ChangePutItemState_canGet(Name slotKey, int level, int scene, const std::string& text);
    static std::string GetPutItemState_canGet(Name slotKey, int level, int scene,
                                              const std::string& fallback);

    /// A pick-up cannot be undone: false writes nothing.
    static void ChangeGetItemState(Name item, int level, bool picked);
    static bool GetGetItemState(Name item, int level);

    // The hot-spots of a view that have been switched on and off. Adding and deleting take the scene first.

    static std::string GetAllCanOpenName(int level, int scene);
    static void SetAllCanOpenName(int level, int scene, const std::string& list);
    static std::string GetAllDontCanOpenName(int level, int scene);
    static void SetAllDontCanOpenName(int level, int scene, const std::string& list);
    static void addCanOpenName(Name name, int scene, int level);
    static void addDontCanOpenName(Name name, int scene, int level);
    static void deleCanOpenName(Name name, int scene, int level);
    static void deleDontCanOpenName(Name name, int scene, int level);
    static std::string GetAllShowOBJName(int level, int scene);
    static void SetAllShowOBJName(int level, int scene, const std::string& list);
    static bool isContainsValue(const std::string& list, Name name);
    static std::string deleKeyAndRegroup(const List<std::string>& parts, Name name);

    // The current level's inventory.

    static void AddItem(Name item, int uses);
    /// True when the item is used up.
    static bool UseItem(Name item);
    static int GetItemCount(Name item);
    static List<std::string> GetInventory();

    static void DeleAllData(int level);
    static void DeleAll();
};

}  // namespace sb
