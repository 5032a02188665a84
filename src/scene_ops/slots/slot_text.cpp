/*
 * Turns a row of slots into comma-separated text and back again; the objects' active flags and
 * names are the only state involved.
 */
#include "scene_ops/slots/slot_text.h"

#include "engine/base/strings.h"
#include "scene_ops/items/item_pictures.h"

namespace sb {

std::string slotText(const Slots& slots) {
    List<std::string> entries;
    for (const Object& slot : slots) {
        // An inactive slot counts as empty even if a picture below it is still active.
        const Handle<Object> item = slot.active() ? firstShownChild(slot) : Handle<Object>();
        entries.push_back(item ? item->name : emptySlot);
    }
    return join(entries, ",");
}

void restoreSlots(const Slots& slots, const std::string& text) {
    const List<std::string> entries = split(text, ',');
    if (entries.size() != slots.size()) return;
    for (int i = 0; i < slots.size(); ++i) {
        if (entries[i] == "-1") continue;
        const Handle<Object> item = childNamed(slots[i], entries[i]);
        // At most the pictures equal to the found item stay on.
        for (Object& picture : slots[i]->children()) picture.setActive(item == picture);
        slots[i]->setActive(static_cast<bool>(item));
    }
}

}  // namespace sb
