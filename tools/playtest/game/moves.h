#pragma once

#include <string>

#include "playtest/player/player.h"

// What every player of this game knows how to do.

namespace sb {

/// Opens and drags the bar until the item can be seen.
void revealSlot(Player& player, const std::string& item);
void selectItem(Player& player, const std::string& item);
void lookAtItem(Player& player, const std::string& item);

/// Reads the open dialogue to its end.
void talkThrough(Player& player);
void choose(Player& player, int answer);
/// Lets the screen settle, and reads every dialogue that comes up meanwhile.
void calmDown(Player& player);

/// The return or close button that lies furthest in front; empty when none can be reached.
Handle<Object> wayBack();
/// Taps that button, or else the pop-up that covers it.
void goBack(Player& player);

/// From the title screen, through the level browser.
void enterLevel(Player& player, int level);
/// Through the HUD's menu.
void leaveLevel(Player& player);

}  // namespace sb
