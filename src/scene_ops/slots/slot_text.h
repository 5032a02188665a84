#pragma once

#include <string>

#include "engine/scene/component.h"

// A slot is an object that is shown while it holds an item, with a child for each item that fits in it.
// The slot text says what a row of them holds: "rope,null,knife".

namespace sb {

using Slots = List<Handle<Object>>;

inline constexpr const char* emptySlot = "null";

std::string slotText(const Slots& slots);
/// Makes the slots hold what the text says. A text of another length changes nothing, and neither does the
/// entry "-1"; a slot without a picture of its item is left empty.
void restoreSlots(const Slots& slots, const std::string& text);

}  // namespace sb
