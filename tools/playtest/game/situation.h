#pragma once

#include <string>

#include "core/panels/panel_manager.h"
#include "engine/scene/object.h"

// Where the player stands in the game, read from the screen and from what has been saved.

namespace sb {

/// The level that was entered last.
int currentLevel();
bool isInLevel(int level);
bool hasPassed(int level);
bool isPageMarked(int page);

/// The resource name of a view, a close-up or a viewer.
std::string panelResource(int level, const std::string& panelName);
std::string frontPanelName();
/// Empty outside a level.
Handle<Object> frontPanel();
/// A view is in front, and nothing lies over all of it.
bool isAtOpenView();

Handle<Object> openDialogue();
Handle<Object> openChoice();

/// An `Error` outside a level.
Object& hud();
/// The slots of the bar that hold an item. Each bears its item's name.
List<Handle<Object>> filledSlots();
Handle<Object> slotOf(const std::string& item);
/// As "item:uses item:uses", sorted. Without `all`, only the items that the saves hold: one put in the bar
/// without a record comes and goes with whatever put it there.
std::string itemsHeld(bool all = true);

}  // namespace sb
