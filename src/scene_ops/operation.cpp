/*
 * Gives operations their common ground: fields bound to scene data, a test of prerequisites, saved
 * marks and texts, access to the surrounding close-up and view, and timers on frame time. onCreate
 * settles the level and scene before anything else, because the global registration and the saved
 * texts are filed under them. Pending marks are ordinary saved texts under a key that is also
 * fixed in onCreate, so none of them may be used before it has run.
 */
#include "scene_ops/operation.h"

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/save/records.h"
#include "core/save/resets.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "core/util.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "scene_ops/closeups/close_up.h"
#include "scene_ops/operation_specs.h"
#include "scene_ops/views/scene_view.h"

namespace sb {
namespace {

/// The close-up whose child or grandchild the operation is.
Handle<CloseUp> closeUpAround(const Object& operation) {
    const Handle<Object> parent = operation.parent();
    if (!parent) return {};
    if (const auto closeUp = parent->get<guiziContl>()) return closeUp;
    const Handle<Object> grandparent = parent->parent();
    if (!grandparent) return {};
    if (const auto closeUp = grandparent->get<guiziContl>()) return closeUp;
    // The last choice, tried on the grandparent alone. The result may be empty, so callers test
    // it.
    return grandparent->get<Event_guiziContl>();
}

}  // namespace

SB_COMPONENT(baseGuizi);

// The strings are the names that scene data uses, so they have to stay as they are even if a
// member is renamed.
void baseGuizi::describe(Schema<baseGuizi>& schema) {
    schema.field("LevelInGame", &baseGuizi::LevelInGame);
    schema.field("sceneInGame", &baseGuizi::sceneInGame);
    schema.field("isItemPanelShow", &baseGuizi::isItemPanelShow);
    schema.field("saveOpenInfoKey", &baseGuizi::saveOpenInfoKey);
    schema.field("DefaultValue", &baseGuizi::DefaultValue);
    schema.field("isCheck", &baseGuizi::isCheck);
    schema.field("checkStringList", &baseGuizi::checkStringList);
    schema.field("isCanClose", &baseGuizi::isCanClose);
    schema.field("closeBtnClose", &baseGuizi::closeBtnClose);
    schema.field("playAudio", &baseGuizi::playAudio);
    schema.field("openVoice", &baseGuizi::openVoice);
    schema.field("关闭后页会关闭的物体列表", &baseGuizi::关闭后页会关闭的物体列表);
    schema.field("CallOverMethodString", &baseGuizi::CallOverMethodString);
    schema.field("CallOverChange_flase_value_index", &baseGuizi::CallOverChange_flase_value_index);
    schema.field("overChangeValue_inOtherScene", &baseGuizi::overChangeValue_inOtherScene);
    schema.field("完成后要关闭的物体列表", &baseGuizi::完成后要关闭的物体列表);
    schema.field("完成后要打开的物体列表", &baseGuizi::完成后要打开的物体列表);
    schema.field("overDesotryItemNameList", &baseGuizi::overDesotryItemNameList);
    schema.field("overGetItemNameList", &baseGuizi::overGetItemNameList);
    schema.field("Overed_Dont_Open_guizi_stringList", &baseGuizi::Overed_Dont_Open_guizi_stringList);
    schema.field("Overed_Open_guizi_stringList", &baseGuizi::Overed_Open_guizi_stringList);
    schema.field("over_Aoto_close", &baseGuizi::over_Aoto_close);
    schema.field("over_Aoto_time", &baseGuizi::over_Aoto_time);
    schema.field("完成后是否隐藏自己", &baseGuizi::完成后是否隐藏自己);
    schema.field("OverOpenOtherGUiziChildList", &baseGuizi::OverOpenOtherGUiziChildList);
    schema.field("OverCloseOtherGUiziChildList", &baseGuizi::OverCloseOtherGUiziChildList);
    schema.field("guiziPath", &baseGuizi::guiziPath);
    schema.field("Over_close_guiziPath", &baseGuizi::Over_close_guiziPath);
    schema.field("OPOverAudio", &baseGuizi::OPOverAudio);
    schema.field("OPOverVoiceName", &baseGuizi::OPOverVoiceName);
    schema.field("OverChangeHelpPage", &baseGuizi::OverChangeHelpPage);
    schema.field("GetItemDontDestory", &baseGuizi::GetItemDontDestory);
    schema.optionalChild("return", &baseGuizi::closeBtn);
    schema.method("onOpen", &baseGuizi::onOpen);
    schema.method("OtherCheck", &baseGuizi::OtherCheck);
}

void baseGuizi::onCreate() {
    // Comes first, as the registration key below contains both numbers.
    setLevelInGame();
    // Taken now: the path changes while the panel stack has the panel put away.
    pendingKey = "pending_" + (saveOpenInfoKey.empty() ? object().path() : saveOpenInfoKey);

    if (closeBtn) {
        // Passes the operation's own object, not the button, because Click_base closes only when
        // the tapped object is its own.
        const auto returnBtnClose = [this] {
            audioManager::playButtonSound();
            Click_base(object());
        };
        NewEventInterface::AddOnEvent(closeBtn, {this, returnBtnClose});
    }
    if (isCanClose) NewEventInterface::AddOnEvent(object(), {this, &baseGuizi::Click_base});
    if (!saveOpenInfoKey.empty() && gameSceneManager::instance) {
        // Key "box" in level 2, scene 5 is registered as "box|2,5", so the same key can serve in
        // several scenes.
        const std::string key = fmt::format("{}|{},{}", saveOpenInfoKey, LevelInGame, sceneInGame);
        gameSceneManager::instance->registerGlobalOP(key, object());
    }
}

void baseGuizi::onDisable() {
    if (!reData::runningLevelIsWiped()) return closeAll(关闭后页会关闭的物体列表);
    // In a wiped level the targets are just hidden, without going through closeAll. The loop runs
    // over a copy, so whatever hiding a target sets off can't disturb it.
    for (const Handle<Object>& target : List(关闭后页会关闭的物体列表)) Util::SetActive(target, false);
}

void baseGuizi::setLevelInGame() {
    // Only a 0 is filled in; a number set in scene data stays, which lets an operation keep its
    // state under another level or scene. In an item panel, scene 0 is a real value and is left
    // alone.
    if (LevelInGame == 0) LevelInGame = GameManager::cur_level;
    if (sceneInGame == 0 && !isItemPanelShow) sceneInGame = GameManager::cur_scene;
}

bool baseGuizi::GetCanOp() const {
    // Without isCheck the list is not even read, whatever it contains.
    if (!isCheck) return true;
    const bool holds = GetSaveData();
    log::info(" GetSaveData()---{}", holds ? "True" : "False");
    return holds;
}

bool baseGuizi::GetSaveData() const {
    for (const std::string& text : checkStringList) {
        // A flag that names no level is looked up in the running level, not in LevelInGame. In
        // level 2 with sceneInGame 5, "7" asks for flag 7 of scene 5 and "3,7" for flag 7 of scene
        // 3.
        const auto flag = parseFlag(text, {GameManager::cur_level, sceneInGame});
        if (!flag) fail("\"{}\" is not a prerequisite", text);
        const auto [level, scene] = flag->place;
        const int value = SQLManager::GetOverGuiZi(level, scene, flag->index);
        log::info("{},{},{}返回{}", level, scene, flag->index, value);
        // One unset flag settles it and the rest are not read. An empty list holds.
        if (value <= 0) return false;
    }
    return true;
}

void baseGuizi::markPending() {
    SetOtherInfo(pendingKey, "1");
}

bool baseGuizi::isPending() const {
    // An operation that was never marked reads as "0", so not pending.
    return GetOtherInfo(pendingKey, "0") == "1";
}

void baseGuizi::clearPending() {
    // Writes only over a set mark, so operations that never use one leave no entry in the save.
    if (isPending()) SetOtherInfo(pendingKey, "0");
}

// Notes are kept as one text joined by commas, "key" and "lamp" as "key,lamp", so a note must not
// contain a comma itself. A note added twice is stored twice.
void baseGuizi::markPending(const std::string& note) {
    List<std::string> notes = pendingNotes();
    notes.push_back(note);
    SetOtherInfo(pendingKey + "_notes", join(notes, ","));
}

List<std::string> baseGuizi::pendingNotes() const {
    const std::string saved = GetOtherInfo(pendingKey + "_notes", "");
    // Removing the last note leaves an empty text behind, which has to read as no notes rather
    // than as one blank note.
    return saved.empty() ? List<std::string>() : split(saved, ',');
}

void baseGuizi::clearPending(const std::string& note) {
    List<std::string> notes = pendingNotes();
    if (notes.remove(note)) SetOtherInfo(pendingKey + "_notes", join(notes, ","));
}

void baseGuizi::completeAfter(float seconds, Callback<> complete) {
    // Marked before the timer starts, so that the save already knows of the operation if the
    // player leaves during the wait.
    markPending();
    timerManager::addTimer(seconds, {this, std::move(complete)});
}

std::string baseGuizi::GetOtherInfo(const std::string& key, const std::string& fallback, int scene,
                                    int level) const {
    // The parameters here run scene, level, but the save takes level, scene. Only -1 is replaced;
    // a scene of 0 is passed on, as item panels need it.
    return SQLManager::GetOtherInfo(key, fallback, level == -1 ? LevelInGame : level,
                                    scene == -1 ? sceneInGame : scene);
}

void baseGuizi::SetOtherInfo(const std::string& key, const std::string& value, int scene, int level) {
    SQLManager::SetOtherInfo(key, value, level == -1 ? LevelInGame : level,
                             scene == -1 ? sceneInGame : scene);
}

// Looks in the panel named after sceneInGame, so scene 4 means "scene4"; the path starts at that
// view's root.
Handle<Object> baseGuizi::sceneObject(const std::string& path) const {
    const Handle<Object> panel = PanelManager::GetInstance().GetPanel(fmt::format("scene{}", sceneInGame));
    const Handle<scenePanel_common> view =
        panel ? panel->get<scenePanel_common>() : Handle<scenePanel_common>();
    return view ? view->root->find(path) : Handle<Object>();
}

void baseGuizi::chengeSceneOBJState(const std::string& path, bool shown) {
    const Handle<Object> panel = PanelManager::GetInstance().GetPanel(fmt::format("scene{}", sceneInGame));
    // A view without a panel is only noted, while a path not found in a present view is logged as
    // an error in the scene data.
    if (!panel) return log::info("scene{}不存在", sceneInGame);
    const Handle<Object> target = sceneObject(path);
    if (!target) return log::error("请在scene{}场景下添加item物体的路径--{}", sceneInGame, path);
    target->setActive(shown);
}

std::string baseGuizi::closeUpName() const {
    const Handle<CloseUp> closeUp = closeUpAround(object());
    return closeUp ? closeUp->object().name : std::string();
}

void baseGuizi::aotoClose() {
    const Handle<CloseUp> closeUp = closeUpAround(object());
    // Leaves by the close-up's own return press, and only while it is shown, so a late call does
    // nothing to one already closed.
    if (closeUp && closeUp->object().active()) closeUp->pressReturn();
}

void baseGuizi::heidRetuenBtn() {
    const Handle<CloseUp> closeUp = closeUpAround(object());
    if (closeUp && closeUp->object().active()) Util::SetActive(closeUp->find("return"), false);
}

// Unlike hiding, this doesn't ask whether the close-up is shown, so the button can be restored
// while it is hidden.
void baseGuizi::showRetuenBtn() {
    if (const Handle<CloseUp> closeUp = closeUpAround(object()))
        Util::SetActive(closeUp->find("return"), true);
}

int baseGuizi::addTimer(float initialOffset, float repeatOffset, int userArg) {
    // Ids count up from 1 and are not reused, so 0 can stand for no timer in a subclass.
    timers.push_back({++curTimeID, userArg, initialOffset, repeatOffset});
    return curTimeID;
}

void baseGuizi::delTimer(int id) {
    timers.removeIf([id](const FrameTimer& timer) { return timer.timerID == id; });
}

void baseGuizi::timeWork() {
    // Due timers are copied out first, because onTimer may add or delete timers, which would upset
    // a loop over the list itself. A timer deleted by another in the same frame therefore still
    // fires that once.
    List<FrameTimer> due;
    for (FrameTimer& timer : timers) {
        timer.remaining -= gameClock().frameTime();
        if (timer.remaining > 0) continue;
        // The overshoot is dropped and a timer fires at most once a frame: with 0.05 left and a
        // repeat of 0.5, a frame of 0.1 fires it and sets 0.5, not 0.45.
        timer.remaining = timer.repeatOffset;
        due.push_back(timer);
    }
    for (const FrameTimer& timer : due) {
        // A repeat of 0 means once. It is removed before the call, so onTimer finds it gone and
        // can start a new one.
        if (timer.repeatOffset == 0) delTimer(timer.timerID);
        onTimer(timer.timerID, timer.userArg);
    }
}

}  // namespace sb
