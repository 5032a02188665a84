#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace sb {

/// One view of a level. Its hot-spot i opens the close-up "s<N>_guizi<i>"; it shows what has been opened and
/// taken, and leads to the other views and out of the level.
class scenePanel_common final : public Component {
public:
    int Cur_scene = 0;    ///< The N of "scene<N>".
    Handle<Object> root;  ///< Holds "openGuiziRoot", "getItemRoot" and the hot-spots; by default the view.
    List<Handle<Object>> btns;  ///< The hot-spots. An empty entry is the child "btn_<i>" of `root`.
    List<Handle<Object>> changeSceneBtns;
    List<std::string> changeSceneName;  ///< The panel that each of those opens.
    std::string noEventList;            ///< The numbers of hot-spots that do not react.
    Handle<Object> TheDoor;             ///< The level's exit.
    int nextLevel = 0;                  ///< Where it leads; 0 is the next level.
    Signal<int, bool> ValueChange;

    static void describe(Schema<scenePanel_common>& schema);
    void check(ContentReport& report) const override;

    /// Hot-spots are numbered from 1.
    void opBtnSetActive(int number, bool active);
    /// Shows the cabinets, items and hot-spots as the save has them.
    void initData();
    void changeOpenGuizi(const std::string& list) { switchButtons(list, true); }
    void changeDontOpenGuizi(const std::string& list);

    void ChangeValueToTrue(int index) { saveFlag(index, true); }
    void ChangeValueToFlase(int index) { saveFlag(index, false); }
    void changeValueEvent(int index, bool value) { ValueChange(index, value); }
    /// Covers the view for a moment.
    void openMask();
    /// The second "_"-separated field, or the whole text.
    static std::string GetItemIndex(const std::string& text);
    void Click_ChangeScene() {}

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    Handle<Object> hotspotAt(int index) const;
    void bindOpener(Object& button, const std::string& panel, bool hidesView);
    void switchButtons(const std::string& list, bool on);
    void saveFlag(int index, bool value);
    void leaveLevel();

    Handle<Object> maskObj;
    Tween maskFade;
    bool left = false;
};

}  // namespace sb
