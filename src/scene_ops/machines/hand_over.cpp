/*
 * Small steps that machines combine when they take an item from the player, hand one back or
 * switch pictures. Apart from the page rows nothing here holds state: flights, records and marks
 * go through the machine or the shared managers.
 */
#include "scene_ops/machines/hand_over.h"

#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "scene_ops/items/item_moves.h"

namespace sb {

void ItemPages::mark(const baseGuizi& machine, const std::string& item) const {
    // There is no stop at the first match, so an item listed twice marks both pages.
    for (const auto& [name, page] : rows_) {
        if (name == item) machine.markPage(page);
    }
}

void sendSelectedItemTo(const Object& target) {
    flyIconTo(target);
    gameSceneManager::instance->useItem(selectedItem());
}

void recordPut(const baseGuizi& machine, const std::string& item) {
    SQLManager::ChangePutItemState(item + machine.saveOpenInfoKey, machine.LevelInGame, machine.sceneInGame,
                                   true);
}

void handOver(const baseGuizi& machine, Handle<Object> from, const std::string& item) {
    giveBack(from, item);
    SQLManager::ChangeGetItemState(item, machine.LevelInGame, true);
}

Handle<Object> originFor(const Object& picture, const Object& origins) {
    // A picture at index 2 needs at least three origins; with fewer, the caller gets an empty
    // handle.
    if (picture.siblingIndex() < origins.childCount()) return origins.child(picture.siblingIndex());
    log::error("{} has too few children", origins.path());
    return {};
}

void showOnly(Object& parent, std::string_view name) {
    for (Object& child : parent.children()) child.setActive(child.name == name);
}

}  // namespace sb
