/*
 * Answers questions about where the game stands, from the preferences, the current scene and the
 * components on show, and changes none of them. The saved level number picks the keys for page
 * marks and for the name of the front panel, so those answers concern the level entered last. Most
 * lookups give an empty handle or list when there is nothing to find, which lets callers poll
 * them; `hud` fails instead.
 */
#include "playtest/game/situation.h"

#include <algorithm>

#include "core/save/records.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "playtest/game/inspect.h"
#include "playtest/player/target.h"

namespace sb {
namespace {

Handle<Object> objectWith(std::string_view className) {
    const Handle<Component> component = shownComponent(className);
    return component ? &component->object() : nullptr;
}

}  // namespace

int currentLevel() {
    return prefs().getInt("curLevel", 1);
}

// The saved number outlasts the level, so it proves nothing without the scene, and a scene still
// loading does not count yet.
bool isInLevel(int level) {
    return scenes().currentName() == "gameScene" && !scenes().isLoading() && currentLevel() == level;
}

// A level counts as passed when the next one is unlocked: level 3 reads `levelUnlock4`. The last
// has no next level and uses a key of its own.
bool hasPassed(int level) {
    constexpr int lastLevel = 16;
    return prefs().getInt(level == lastLevel ? "IsPassOver" : fmt::format("levelUnlock{}", level + 1)) == 1;
}

bool isPageMarked(int page) {
    return prefs().getInt(fmt::format("PageOpOver{}_{}", currentLevel(), page)) == 1;
}

std::string panelResource(int level, const std::string& panelName) {
    return fmt::format("game{}/scene/{}", level, panelName);
}

std::string frontPanelName() {
    return prefs().getString(fmt::format("curSceneTX_{}", currentLevel()));
}

// The saved name says which panel, and the manager on the screen says where: views hang under one
// root, everything else under the other.
Handle<Object> frontPanel() {
    const Handle<Component> manager = shownComponent("gameSceneManager");
    const std::string name = frontPanelName();
    if (!manager || name.empty()) return {};
    return fieldOf<Handle<Object>>(*manager, isView(name) ? "sceneRoot" : "txRoot")->find(name);
}

bool isAtOpenView() {
    const Handle<Object> panel = frontPanel();
    return panel && isView(panel->name) && !openDialogue() && !openChoice() && pointOn(*panel);
}

Handle<Object> openDialogue() {
    return objectWith("readMessagePanel");
}

Handle<Object> openChoice() {
    return objectWith("readSeleInfoPanel");
}

Object& hud() {
    const Handle<Object> found = objectWith("uiManager");
    if (!found) fail("there is no HUD on the screen");
    return found;
}

List<Handle<Object>> filledSlots() {
    // Checked before `hud` is called, which would fail outside a level and end a wait that polls
    // for a slot.
    if (!objectWith("uiManager")) return {};
    List<Handle<Object>> slots = hud().find("itemRoot/root/Viewport/root")->children();
    slots.removeIf([](const Object& slot) { return !slot.find("daoju")->active(); });
    return slots;
}

Handle<Object> slotOf(const std::string& item) {
    for (Object& slot : filledSlots()) {
        if (slot.name == item) return slot;
    }
    return {};
}

// Sorted so that two results can be compared as text, whatever the order of the slots. With "b" at
// 0 uses and "a" at 2, the full list is "a:2 b:0", and without `all` it is "a:2".
std::string itemsHeld(bool all) {
    List<std::string> items;
    for (const Object& slot : filledSlots()) {
        const int uses = SQLManager::GetItemCount(slot.name);
        if (all || uses > 0) items.push_back(fmt::format("{}:{}", slot.name, uses));
    }
    std::ranges::sort(items);
    return join(items, " ");
}

}  // namespace sb
