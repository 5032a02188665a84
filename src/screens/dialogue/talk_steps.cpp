#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/save/records.h"
#include "engine/storage/preferences.h"
#include "scene_ops/operation.h"

namespace sb {

/// A conversation that starts on a tap or by itself, and completes when it ends.
class talkAction final : public baseGuizi {
public:
    static void describe(Schema<talkAction>& schema) {
        schema.field("talkID", &talkAction::talkID);
        schema.field("startTalk", &talkAction::startTalk);
        schema.field("root", &talkAction::root);
        schema.field("isBtnClick", &talkAction::isBtnClick);
        schema.field("aotoTalkTime", &talkAction::aotoTalkTime);
        schema.field("playingHeidReturnBtn", &talkAction::playingHeidReturnBtn);
        schema.child("click", &talkAction::clickBtn);
        schema.method("Click", &talkAction::Click);
        schema.method("openGuizi", &talkAction::openGuizi);
    }

private:
    void onCreate() override {
        baseGuizi::onCreate();
        NewEventInterface::bindTap(clickBtn, {this, &talkAction::Click}, isBtnClick);
    }

    void onEnable() override {
        // A close-up restores only the steps directly under it. One deeper, shown again with what holds it,
        // would repeat a remark that no longer applies, and cut short any conversation under way.
        if (heldToItsEnd()) return object().hide();
        if (playingHeidReturnBtn) heidRetuenBtn();
        if (!startTalk) return;
        if (aotoTalkTime == 0) return Click(clickBtn);
        delTimer(timerId);
        timerId = addTimer(aotoTalkTime);
        clickBtn->hide();
    }

    void onTimer(int timerHandle, int) override {
        if (timerHandle == timerId) Click(clickBtn);
    }

    bool heldToItsEnd() const {
        return !saveOpenInfoKey.empty() && 完成后是否隐藏自己 &&
               !SQLManager::GetOPState(saveOpenInfoKey, LevelInGame, sceneInGame, true);
    }

    void Click(Object& tapped) {
        if (clickBtn != tapped) return;
        GameManager::showTalk(talkID, {this, &talkAction::openGuizi}, root.empty() ? layer::talk : root);
        // After the call, which ends the conversation before this one, and that one's note with it. Only a
        // conversation with a key is held again when its close-up is.
        const std::string closeUp = closeUpName();
        if (!saveOpenInfoKey.empty() && !closeUp.empty())
            gameSceneManager::noteTalkUnderWay(sceneInGame, closeUp);
    }

    void openGuizi() {
        gameSceneManager::endTalkUnderWay();
        if (playingHeidReturnBtn) showRetuenBtn();
        if (!GetCanOp()) return;
        log::info("{}--start", saveOpenInfoKey);
        onOpen();
        log::info("{}--end", saveOpenInfoKey);
    }

    /// Unlike the base's, it lets a half-open pop-up grow on, and leaves its "return" alone.
    void op1() override {
        for (const Handle<Object>& target : List(完成后要打开的物体列表)) {
            if (!target) continue;
            const Handle<baseGuizi> operation = target->get<baseGuizi>();
            if (operation && (operation->isCanClose || operation->closeBtnClose)) {
                if (target->scale.x == 1) target->scale = {};
                growIn(target);
            }
            finishOpening(target);
        }
    }

    int talkID = 0;
    bool startTalk = false;  ///< Start whenever the object is shown.
    float aotoTalkTime = 0;  ///< That many seconds later.
    std::string root;        ///< Where the dialogue panel goes, if not on its own layer.
    bool isBtnClick = false;
    bool playingHeidReturnBtn = false;  ///< Hide the close-up's "return" until the conversation is over.
    Handle<Object> clickBtn;
    int timerId = 0;
};
SB_COMPONENT(talkAction);

/// Shows an object as long as the first conversation has not been held.
class StartTalk final : public Component {
public:
    static void describe(Schema<StartTalk>& schema) {
        schema.field("talkID", &StartTalk::talkID);
        schema.field("showGo", &StartTalk::showGo);
        schema.method("StartTalkGo", &StartTalk::StartTalkGo);
    }

private:
    void onEnable() override {
        if (prefs().getInt("startTalkOne") == 0) StartTalkGo();
    }

    void StartTalkGo() { showGo->show(); }

    int talkID = 0;  ///< Has no effect.
    Handle<Object> showGo;
};
SB_COMPONENT(StartTalk);

}  // namespace sb
