/*
 * Provides two panels for entering and resetting levels, on a common base with the return button,
 * the hint and the reset dialog. LevelPanel1 keeps one current level and updates its picture and
 * reset button as the player pages. LevelPanel has a button for each level and works out the level
 * from the button's place in a list. Both bring the title panel back when they close.
 */
#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "core/panels/pop_up.h"
#include "core/save/resets.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "screens/title/title_screen.h"

namespace sb {

/// A panel over the title screen from which any level can be entered or reset.
class LevelChooser : public PopUp {
public:
    static void describe(Schema<LevelChooser>& schema) {
        schema.child("root/return", &LevelChooser::return_btn);
        schema.child("root/tishi", &LevelChooser::tidhi);
        schema.method("showReturn", &LevelChooser::showReturn);
    }

protected:
    static bool isReached(int level) { return GameManager::GetLevelState(level) == 1; }

    void open() {
        GameManager::GetInstance();
        popIn();
        // Bound by name to "Click", which this base does not have: each derived panel registers
        // its own.
        EventInterface::AddOnEvent(return_btn, object(), "Click", "onClick");
        tidhi->text = otherInfo::getInfo(1);
    }

    // The dialog learns which level it is about from its level field, set right after it is
    // loaded.
    void askToReset(int level) {
        PanelManager::LoadOther("Prefabs/public/reData", object())->get<reData>()->level = level;
    }

    Handle<Object> return_btn;

private:
    void showReturn() { return_btn->show(); }

    Handle<Text> tidhi;
};
SB_COMPONENT_BASE(LevelChooser);

/// The level browser: one level at a time, starting at the highest that has been reached.
class LevelPanel1 final : public LevelChooser {
public:
    static inline Handle<LevelPanel1> instance;

    static void describe(Schema<LevelPanel1>& schema) {
        schema.field("previous", &LevelPanel1::previous);
        schema.field("next", &LevelPanel1::next);
        schema.field("levelImg", &LevelPanel1::levelImg);
        schema.child("root/1", &LevelPanel1::level_btn);
        schema.child("root/ClearData/1", &LevelPanel1::clearData_btn);
        schema.method("Click", &LevelPanel1::Click);
        schema.method("destory", &LevelPanel1::destory);
    }

private:
    void onStart() override {
        instance = this;
        open();
        EventInterface::AddOnEvent(level_btn, object(), "Click", "ButtononClick");
        NewEventInterface::AddOnEvent(clearData_btn, {this, &LevelPanel1::Click1});
        NewEventInterface::AddOnEvent(previous, {this, &LevelPanel1::previousClick});
        NewEventInterface::AddOnEvent(next, {this, &LevelPanel1::nextClick});
        init();
    }

    void init() {
        // Has to come before the loop below, which has no lower limit of its own and relies on
        // level 1 being reached. With levels 1 to 4 reached it ends at 4.
        GameManager::UnlockLevel(1);
        nowLevel = GameManager::Max_level;
        while (!isReached(nowLevel)) --nowLevel;
        updateLevel();
    }

    // Shows the one picture named after the level, and offers the reset only for a level that has
    // been reached.
    void updateLevel() {
        for (Object& picture : levelImg->children())
            picture.setActive(picture.name == std::to_string(nowLevel));
        clearData_btn->setActive(isReached(nowLevel));
    }

    void previousClick() {
        // Goes round from level 1 to the last one.
        nowLevel = nowLevel > 1 ? nowLevel - 1 : GameManager::Max_level;
        updateLevel();
    }

    void nextClick() {
        // The remainder makes the last level start again at 1: with ten levels, 9 gives 10, and 10
        // gives 0 + 1.
        nowLevel = nowLevel % GameManager::Max_level + 1;
        updateLevel();
    }

    void Click(Object& tapped) {
        audioManager::playButtonSound();
        if (return_btn == tapped) {
            // Hidden so that it cannot be tapped again while the panel goes away.
            return_btn->hide();
            destory();
        } else if (level_btn == tapped) {
            GameManager::loadLevel(nowLevel);
        }
    }

    void Click1() {
        audioManager::playButtonSound();
        askToReset(nowLevel);
    }

    void destory() {
        object().destroy();
        homePanel::showIfPresent();
    }

    Handle<Object> previous;
    Handle<Object> next;
    Handle<Object> levelImg;  ///< Has a child for each level, named after its number.
    Handle<Object> level_btn;
    Handle<Object> clearData_btn;
    int nowLevel = 1;
};
SB_COMPONENT(LevelPanel1);

/// The first ten levels side by side, as "root/<level>", with "root/ClearData/<level>" to reset six of them.
class LevelPanel final : public LevelChooser {
public:
    static inline Handle<LevelPanel> instance;

    static void describe(Schema<LevelPanel>& schema) {
        schema.method("Click", &LevelPanel::Click);
        schema.method("destory", &LevelPanel::destory);
    }

private:
    void onStart() override {
        instance = this;
        open();
        for (int level = 1; level <= 10; ++level) {
            // Added in order from level 1, so that Click can turn a button's index into its level.
            levelButtons.push_back(root->find(std::to_string(level)));
            EventInterface::AddOnEvent(levelButtons.back(), object(), "Click", "ButtononClick");
        }
        for (int level = 1; level <= 6; ++level) {
            Object& button = root->find(fmt::format("ClearData/{}", level));
            resetButtons.push_back(button);
            NewEventInterface::AddOnEvent(button, {this, &LevelPanel::Click1});
            if (GameManager::GetPassLevel(level)) button.show();
            // Overrides the line above for levels 2 and 3: for them it counts that they are
            // reached, not passed. The other buttons keep the scene's state unless their level is
            // passed.
            if (level == 2 || level == 3) button.setActive(isReached(level));
        }
    }

    // The index of a level button plus 1 is its level, so the first gives 1. A result of 0 stands
    // for an object that is not in the list, and loads nothing.
    void Click(Object& tapped) {
        audioManager::playButtonSound();
        if (return_btn == tapped) {
            return_btn->hide();
            // The panel shrinks first, and destory runs only when that is finished.
            tween::scale(root, 0, 0.3f).ease(Ease::InBack).onComplete({this, &LevelPanel::destory});
        } else if (const int level = levelButtons.indexOf(tapped) + 1) {
            GameManager::loadLevel(level);
        }
    }

    void Click1(Object& tapped) {
        audioManager::playButtonSound();
        const int level = resetButtons.indexOf(tapped) + 1;
        // Levels 1 to 3 go through the dialog. The data of levels 4 to 6 is deleted at once,
        // without a question, and the button disappears.
        if (level <= 3) return askToReset(level);
        GameInfoDataManager::GetInstance().deleLevelData(level);
        tapped.hide();
    }

    void destory() {
        popOut(0.4f);
        homePanel::showIfPresent();
    }

    List<Handle<Object>> levelButtons;
    // Holds levels 1 to 6 in order, which Click1 relies on.
    List<Handle<Object>> resetButtons;
};
SB_COMPONENT(LevelPanel);

}  // namespace sb
