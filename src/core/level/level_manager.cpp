/*
 * Brings a level back to where it was left and passes requests for panels and items on to the
 * managers. onCreate opens the saved view and keeps the name of the saved front panel in nowTX;
 * onStart then fills the bar from the recorded inventory and reopens that panel, or else the
 * close-up of an unfinished conversation. The panel stack itself belongs to PanelManager and the
 * slots to uiManager. What is held here is the two registries and the selected slot, which the
 * item viewers read.
 */
#include "core/level/level_manager.h"

#include "core/game/collaborators.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"

namespace sb {
namespace {

using Registry = std::map<std::string, Handle<Object>>;

/// "view,close-up" of the conversation under way in the level, among the records of its item panels.
constexpr const char* talkUnderWayKey = "talkUnderWay";

// The latest registration wins; insert_or_assign returns false in its second part when it replaced
// an entry, which is just logged.
void enter(Registry& registry, const std::string& key, Object& object) {
    if (!registry.insert_or_assign(key, object).second) log::info("已经存在相同KEY,已经替换");
}

// Uses find because operator[] would add an empty entry for each unknown key.
Handle<Object> lookUpIn(const Registry& registry, const std::string& key) {
    const auto found = registry.find(key);
    return found == registry.end() ? Handle<Object>() : found->second;
}

bool levelHasPanel(const std::string& name) {
    return templates().has(gameSceneManager::panelFolder() + name);
}

}  // namespace

SB_COMPONENT(gameSceneManager);

void gameSceneManager::describe(Schema<gameSceneManager>& schema) {
    schema.field("sceneRoot", &gameSceneManager::sceneRoot);
    schema.field("txRoot", &gameSceneManager::txRoot);
    schema.field("uiRoot", &gameSceneManager::uiRoot);
    schema.field("animRoot", &gameSceneManager::animRoot);
    schema.field("talkRoot", &gameSceneManager::talkRoot);
    schema.field("UIPanel", &gameSceneManager::UIPanel);
    schema.method("onMagnifierClick", &gameSceneManager::onMagnifierClick);
}

void gameSceneManager::onCreate() {
    // Must come before any panel is opened: PanelManager takes the parent for a panel from this
    // instance and refuses to open one without it.
    instance = this;
    if (GameManager::cur_level != GameManager::frontEnd && !levelHasPanel("scene1")) {
        PanelManager::openOnLayer("ui/levels/missing", layer::ui);
    } else if (GameManager::cur_level != GameManager::frontEnd) {
        // Saved view 3 gives "scene3". If the level has no such panel, scene1 opens instead and
        // nowTX stays empty, so no close-up is reopened over the wrong view.
        const std::string view = fmt::format("scene{}", GameManager::GetCurScene());
        // Read before the view's push overwrites it. A close-up means nothing without its own view.
        if (levelHasPanel(view)) nowTX = GameManager::GetCurSceneTX();
        showPanel(levelHasPanel(view) ? view : "scene1", true, true);
        GameManager::GetInstance().loadOver();
    }
    // Zero means that no dialogue is waiting. The key is removed once it has been used, so the
    // next start does not show the dialogue again.
    if (const int talk = prefs().getInt("deadToLiveTalkId")) {
        GameManager::showTalk(talk, {});
        prefs().remove("deadToLiveTalkId");
    }
}

void gameSceneManager::onStart() {
    // A view that hands an item as it is made has put it in the bar already.
    for (const std::string& item : SQLManager::GetInventory()) {
        if (item.empty() || uiManager::instance->itemListName.contains(item)) continue;
        uiManager::instance->initAddItem(item);
    }
    // Comes after the views and the bar are in place, because an item viewer is entered in
    // uiManager's table as it reopens.
    reopenFrontPanel();
    if (Promotion::provider) Promotion::provider().inGameShowAD();
}

// One panel at most is reopened, and the saved front panel goes before the close-up of a
// conversation.
void gameSceneManager::reopenFrontPanel() {
    // The plain viewer shows the selected item, and nothing is selected yet.
    if (nowTX.empty() || isView(nowTX) || nowTX == uiManager::plainViewer) return reopenCloseUpOfTalk();
    reopen(nowTX);
}

void gameSceneManager::reopenCloseUpOfTalk() {
    const std::string underWay = SQLManager::GetOtherInfo(talkUnderWayKey, "", GameManager::cur_level, 0);
    if (underWay.empty()) return;
    const List<std::string> viewAndCloseUp = split(underWay, ',');
    // The record must have exactly two parts and name the current view: "2,name" counts in view 2
    // and is ignored, but kept, in view 3. A close-up with a comma in its name would split into
    // three parts and not be reopened.
    if (viewAndCloseUp.size() != 2 || viewAndCloseUp[0] != std::to_string(GameManager::cur_scene)) return;
    // Its conversation notes itself again as it starts; a close-up that no longer holds one is opened once.
    endTalkUnderWay();
    reopen(viewAndCloseUp[1]);
}

void gameSceneManager::reopen(const std::string& panel) {
    if (!levelHasPanel(panel)) return log::warning("the saved panel \"{}\" is not in this level", panel);
    // An item viewer opens over the view without hiding it, and is put in allShowObj so that
    // closeItemPanel can find it. Any other close-up hides the view but asks for it not to be
    // queued for destruction.
    if (contains(panel, "Event")) {
        const Handle<Object> viewer = showPanel(panel, false, true);
        uiManager::instance->allShowObj[panel] = viewer;
    } else {
        showPanel(panel, true, false);
    }
}

// There is one record for each level, so a second conversation overwrites the note of the first.
void gameSceneManager::noteTalkUnderWay(int view, const std::string& closeUp) {
    SQLManager::SetOtherInfo(talkUnderWayKey, fmt::format("{},{}", view, closeUp), GameManager::cur_level, 0);
}

void gameSceneManager::endTalkUnderWay() {
    // Reads first so that nothing is written when no conversation was noted.
    if (!SQLManager::GetOtherInfo(talkUnderWayKey, "", GameManager::cur_level, 0).empty())
        SQLManager::SetOtherInfo(talkUnderWayKey, "", GameManager::cur_level, 0);
}

void gameSceneManager::onDestroy() {
    GameManager::GetInstance().levelGameScene();
}

// The slash at the end is part of the result, as callers append the panel's name directly: on
// level 4, scene2 becomes "game4/scene/scene2".
std::string gameSceneManager::panelFolder() {
    return fmt::format("game{}/scene/", GameManager::cur_level);
}

Handle<Object> gameSceneManager::showPanel(const std::string& name, bool hideFront, bool mayDestroy) {
    return PanelManager::GetInstance().Load(panelFolder(), name, hideFront, mayDestroy);
}

void gameSceneManager::lastPanel(bool showInit, bool dele) {
    PanelManager::GetInstance().lastPanel(showInit, dele);
}

void gameSceneManager::heidPanel(bool dele) {
    PanelManager::GetInstance().heidPanel(dele);
}

void gameSceneManager::registerGlobalOBJ(const std::string& key, Object& view) {
    enter(GlobalOBJ, key, view);
}

Handle<Object> gameSceneManager::FindGlobalOBJ(const std::string& key) const {
    return lookUpIn(GlobalOBJ, key);
}

void gameSceneManager::registerGlobalOP(const std::string& key, Object& operation) {
    enter(GlobalOP, key, operation);
}

Handle<Object> gameSceneManager::FindGlobalOP(const std::string& key) const {
    return lookUpIn(GlobalOP, key);
}

// Keeps the slot and not the item's name, so selectedItem follows any renaming of the slot. The
// selection must therefore be cleared when the slot is emptied or given to another item.
void gameSceneManager::onSelectItem(Handle<Object> slot) {
    seleOBJ = slot;
    log::info("{}", slot ? "设置选中道具---" + slot->name : "清空选中道具");
}

// Clears both halves of a selection: the highlight in the bar and the slot held here.
void gameSceneManager::ClearselectItem() {
    if (uiManager::instance) uiManager::instance->clearSeleObj();
    onSelectItem({});
}

// Without a uiManager nothing is recorded either, since recording is part of its GetItem.
void gameSceneManager::getItem(Handle<Object> from, const std::string& name, int uses) {
    if (!uiManager::instance) return log::error("请初始化uiManager！");
    uiManager::instance->GetItem(from, name, uses);
}

// Where a flight started by uiManager::GetItem ends. The item has been recorded by then, so only
// the sound and the slot are left to do.
void gameSceneManager::getItem(const std::string& name) {
    audioManager::PlaySoundEffect("music/getItem");
    getItem(name, true);
}

// The bool serves to pick this overload; its value is not read.
void gameSceneManager::getItem(const std::string& name, bool) {
    uiManager::instance->addItem(name);
}

// The sound and the clearing of the selection follow whatever deleItem did, so an item with uses
// left has to be selected again.
void gameSceneManager::useItem(const std::string& name, bool withSound) {
    log::info("使用--{}", name);
    // A copy: the name may be that of a slot, which is about to be renamed.
    uiManager::instance->deleItem(std::string(name));
    if (withSound) audioManager::PlaySoundEffect("music/useItem");
    onSelectItem({});
}

void gameSceneManager::onMagnifierClick() {
    if (seleOBJ) lookItem();
}

void gameSceneManager::lookItem() {
    if (!itemShowPanel) itemShowPanel = showPanel("itemShow", true, true);
    if (itemShowPanel) itemShowPanel->call("showItem", selectedItem());
}

}  // namespace sb
