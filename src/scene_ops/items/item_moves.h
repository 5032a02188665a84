#pragma once

#include <string>

#include "engine/scene/component.h"

// How an item passes between the inventory bar and the scene.

namespace sb {

inline constexpr float flyInSeconds = 0.5f;
inline constexpr float popInSeconds = 0.3f;

/// The name of the item that is selected in the bar; empty when there is none.
std::string selectedItem();

/// Flies a copy of the selected item's icon to the target, over everything else. Call it before the item is
/// consumed, while it still has an icon.
void flyIconTo(const Object& target, Callback<> arrived = {});
/// The same inside the target's parent, so that the copy goes when that panel closes.
void flyIconWithinPanelTo(const Object& target);

/// Grows and fades in a picture. An object without an `Image` stays as it is.
void popIn(Object& picture, Callback<> done = {});

/// Returns to the inventory the use that a put took, flying from `from`. An item that is still held gets
/// no second slot, and one that the put `kept` no further use.
void giveBack(Handle<Object> from, const std::string& item, bool kept = false);

}  // namespace sb
