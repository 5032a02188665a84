#include "core/save/resets.h"

#include <utility>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "core/save/comma_list.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/text/labels.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"

namespace sb {
namespace {

/// The one level whose mark survives the full reset.
constexpr int levelThatStaysUnlocked = 7;

void forget(const char* key, int number) {
    prefs().remove(key + std::to_string(number));
}

/// The level's hint marks below that page, and where the player stood in it.
void forgetWayThrough(int level, int pageLimit) {
    for (const char* key : {"new_showPage", "curScene_", "curSceneTX_"}) forget(key, level);
    for (int page = 0; page < pageLimit; ++page) prefs().remove(GameManager::pageKey(level, page));
}

}  // namespace

SB_COMPONENT(GameInfoDataManager);
SB_COMPONENT(reData);

GameInfoDataManager& GameInfoDataManager::GetInstance() {
    static Handle<GameInfoDataManager> instance;
    return managerOnDemand(instance, "GameInfoDataManager");
}

void GameInfoDataManager::deleLevelData(int level) {
    SQLManager::DeleAllData(level);
    forgetWayThrough(level, 100);
}

std::string GameInfoDataManager::GetAllDontDestoryInventory() {
    std::string all;
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        const std::string kept = prefs().getString(fmt::format("DontDestoryInventory{}", level));
        if (!kept.empty()) all = commaList::appended(all, kept);
    }
    return all;
}

void reData::describe(Schema<reData>& schema) {
    schema.field("level", &reData::level);
    schema.child("root", &reData::root);
    schema.child("root/close", &reData::close_btn);
    schema.child("root/quxiao", &reData::cancel_btn);
    schema.child("root/yes", &reData::YES_btn);
    schema.method("SetLevel", &reData::SetLevel);
}

void reData::onStart() {
    tween::scale(root, 1, 0.4f).ease(Ease::OutBack);
    for (Object& button : {close_btn, cancel_btn, YES_btn}) {
        NewEventInterface::AddOnEvent(button, {this, &reData::Click});
    }
    setLabel(root->find("Text"), 36);
    setLabel(root->find("Text1"), 9);
    setLabel(YES_btn->find("Text"), 10);
    setLabel(cancel_btn->find("Text"), 11);
}

void reData::Click(Object& button) {
    // As the dialog shrinks, its confirm button can pass under a second tap on another.
    if (std::exchange(closing, true)) return;
    if (YES_btn == button) {
        const int last = level == 0 ? GameManager::Max_level : level;
        for (int wiped = level == 0 ? 1 : level; wiped <= last; ++wiped) GameInfoDataManager::deleLevelData(wiped);
    }
    audioManager::playButtonSound();
    tween::scale(root, 0, 0.4f).ease(Ease::InBack).onComplete({&object(), &Object::destroy});
}

void reData::clearAllData() {
    clearPrefsData();
    SQLManager::DeleAll();
}

void reData::clearPrefsData() {
    deleKeysData("allTownKey");
    deleKeysData("taskManagerText");
    for (const char* key : {"MainMuisc", "TownPos", "PlayerPos", "deadTimer", "s16Position", "s5Position", "s6Position",
                            "g1_showDJS", "IsPassOver", "IsPassOver_7", "startTalkOne", "curLevel", "curPassLevel"}) {
        prefs().remove(key);
    }
    for (int level = 1; level <= GameManager::Max_level; ++level) {
        forgetWayThrough(level, 200);
        if (level != levelThatStaysUnlocked) forget("levelUnlock", level);
    }
    for (int number = 1; number <= 7; ++number) forget("g1_blq_", number);
    GameManager::deleAllEvent();
    for (int level = 1; level <= 3; ++level) {
        for (int view = 1; view <= 19; ++view) prefs().remove(fmt::format("pos_scene{}_{}", view, level));
    }
}

void reData::deleKeysData(const std::string& listKey) {
    commaList::deleteListedPreferences(listKey);
}

}  // namespace sb
