/*
 * Keeps the player's progress in the preferences and moves the game between levels and the title.
 * A level change updates both cur_level, which lives with the program, and the stored curLevel,
 * which selects the keys for the current scene and panel; then it loads a scene. The fixed step
 * drives the event bus and reports storage trouble. The methods named in describe can be called by
 * name.
 */
#include "core/game/game_manager.h"

#include "core/events/event_bus.h"
#include "core/game/collaborators.h"
#include "core/game/singleton.h"
#include "core/text/text_tables.h"
#include "core/time/timers.h"
#include "engine/base/clock.h"
#include "engine/device/settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"

namespace sb {
namespace {

// Builds one key per number: "levelUnlock" and 3 give "levelUnlock3".
std::string numbered(const char* key, int number) {
    return key + std::to_string(number);
}

}  // namespace

SB_COMPONENT(GameManager);

void GameManager::describe(Schema<GameManager>& schema) {
    schema.method("loadLevel", &loadLevel);
    schema.method("passLevel", &passLevel);
    schema.method("goHome", &goHome);
    schema.method("returnToHome", &returnToHome);
    schema.method("changeCurPage", &changeCurPage);
    // Three names lead to the same method.
    for (const char* name : {"reqHelp", "reqHelp11", "reqHelp12"}) schema.method(name, &reqHelp);
    schema.method("setEventIsOk", &setEventIsOk);
    schema.method("regestEndEventKey", &regestEndEventKey);
    schema.method("regestKey", &regestKey);
    // The signature is spelled out to pick one overload of showTip.
    schema.method<void(int)>("showTip", &showTip);
    schema.method("showCLP", &showCLP);
    schema.method("showUpdataSJ", &showUpdataSJ);
    schema.method("showVoicePanel", &showVoicePanel);
    schema.method("goToPJ", &goToPJ);
    schema.method("goPJPanel", &goPJPanel);
    schema.method("goToWB", &goToWB);
    schema.method("moGame", &moGame);
    schema.method("SetPJState", &SetPJState);
    schema.method("lookVedioAD", &lookVedioAD);
    schema.method("heidAD", &GameManager::heidAD);
    schema.method("showHeidAD", &GameManager::showHeidAD);
    schema.method("showChinaPanel", &showChinaPanel);
    schema.method("showInChina", &showInChina);
}

GameManager& GameManager::GetInstance() {
    return managerOnDemand(instance, "GameManager");
}

void GameManager::onCreate() {
    // A value that is already there wins over the one from the settings.
    if (updataURL.empty()) updataURL = settings().text("version_server");
}

void GameManager::onStart() {
    // The provider is null until another layer sets it; calling it here creates the manager at the
    // start.
    if (Promotion::provider) Promotion::provider();

    // The cap keeps the sum from overflowing: the stored number stops at 1,000,001. It equals 3 in
    // one launch only, so the message below comes once.
    const int launches = std::min(prefs().getInt("startTimes"), 1'000'000) + 1;
    prefs().setInt("startTimes", launches);
    if (launches == 3) showMessage(otherInfo::getInfo(22010), otherInfo::getInfo(22011), {this, &goToPJ});

    gameClock().setFramesPerSecond(30);
    object().keepAcrossScenes();
    if (!是否是审核包) NetTimeId = timerManager::addTimer(2, 1, {this, &GameManager::showNoNetPanel});
}

// In goes before out, so what an in method fires outward still runs in this step, while what an
// out method fires inward waits for the next.
void GameManager::onFixedStep() {
    GameTool::Event::processInEvents();
    GameTool::Event::processOutEvents();
    tellOfUnsavedProgress();
}

void GameManager::tellOfUnsavedProgress() {
    constexpr int title = 337;
    constexpr int unsaved = 338;
    constexpr int unread = 339;
    const DataFolder::Trouble trouble = storage().trouble();
    if (trouble == toldTrouble) return;
    // Said once each time it begins, when no other message stands in its way.
    if (trouble != DataFolder::Trouble::None && messageShowObj) return;
    // Reached only when the message can be shown or the trouble is over. While another message is
    // open the old value stays, so the next step tries again; a return to None makes the same
    // trouble count as new later.
    toldTrouble = trouble;
    if (trouble == DataFolder::Trouble::None) return;
    showMessage(otherInfo::getInfo(title),
                otherInfo::getInfo(trouble == DataFolder::Trouble::Unread ? unread : unsaved));
}

void GameManager::loadLevel(int level) {
    // A level past the last marks the game as passed, and is still stored and loaded like any
    // other.
    if (level > Max_level) SetIsPassOver();
    cur_level = level;
    SetCurLevel(level);
    scenes().load("loading");
}

void GameManager::passLevel(int level) {
    // Must come before loadLevel, which overwrites cur_level. In level 3, passLevel(5) unlocks 4
    // and then loads 5.
    UnlockLevel(cur_level + 1);
    loadLevel(level);
}

// Ignores its argument and leaves cur_level as it is; only the next level is unlocked.
void GameManager::passLevel_sly3(int) {
    UnlockLevel(cur_level + 1);
    scenes().load("Passloading");
}

void GameManager::goHome(const std::string& engineScene) {
    wantGoToSceneName = engineScene;
    returnToHome();
}

// Changes cur_level only. The stored curLevel stays, so GetCurLevel still names the last level
// loaded.
void GameManager::returnToHome() {
    cur_level = frontEnd;
    scenes().load("loading");
}

void GameManager::UnlockLevel(int level) {
    prefs().setInt(numbered("levelUnlock", level), 1);
}

int GameManager::GetLevelState(int level) {
    return prefs().getInt(numbered("levelUnlock", level));
}

int GameManager::GetCurLevel() {
    return prefs().getInt("curLevel", 1);
}

void GameManager::SetCurLevel(int level) {
    prefs().setInt("curLevel", level);
}

// Kept apart for each level: with curLevel at 4 the key is "curScene_4". The level must therefore
// be stored before its scene is read or written; a level without an entry gives 1.
int GameManager::GetCurScene() {
    return prefs().getInt(numbered("curScene_", GetCurLevel()), 1);
}

void GameManager::SetCurScene(int view) {
    prefs().setInt(numbered("curScene_", GetCurLevel()), view);
}

std::string GameManager::GetCurSceneTX() {
    return prefs().getString(numbered("curSceneTX_", GetCurLevel()));
}

void GameManager::SetCurSceneTX(const std::string& panel) {
    prefs().setString(numbered("curSceneTX_", GetCurLevel()), panel);
}

int GameManager::GetIsPassOver() {
    return prefs().getInt("IsPassOver");
}

void GameManager::SetIsPassOver() {
    prefs().setInt("IsPassOver", 1);
}

int GameManager::GetIsPassOver_7() {
    return prefs().getInt("IsPassOver_7");
}

void GameManager::SetIsPassOver_7() {
    prefs().setInt("IsPassOver_7", 1);
}

bool GameManager::GetPassLevel(int level) {
    return prefs().getInt(numbered("isPassLevel", level)) == 1;
}

void GameManager::SetPassLevel(int level) {
    prefs().setInt(numbered("isPassLevel", level), 1);
}

void GameManager::clear() {
    // Moves forward by one level at a time: in level 5 a stored 4 becomes 5, while replaying level
    // 3 changes nothing.
    if (prefs().getInt("curPassLevel") == cur_level - 1) prefs().setInt("curPassLevel", cur_level);
}

int GameManager::GetStep(int kind) {
    return prefs().getInt(numbered("step", kind), 1);
}

// The count comes first and the kind second, though the kind forms the key.
void GameManager::SetStep(int count, int kind) {
    prefs().setInt(numbered("step", kind), count);
}

SpriteRef GameManager::loadUISprite(const std::string& path) {
    return resources().sprite(path);
}

SpriteRef GameManager::loadUISpriteByCruLevel(const std::string& name) {
    // Uses the running cur_level as the folder, not the stored one: in level 3, "door" becomes
    // "3/door".
    return loadUISprite(fmt::format("{}/{}", cur_level, name));
}

}  // namespace sb
