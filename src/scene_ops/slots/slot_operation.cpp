/*
 * Runs a board of slots whose whole state is one comma-separated text, restored at the start and
 * saved again after every lay or take. A tap goes through the click lock, and the slot's active
 * flag then decides between laying and taking back. Both change the objects first and then derive
 * the text from them, so what is shown is what gets saved and compared with the solution. A solved
 * put completes at once or after the pop-in.
 */
#include "scene_ops/slots/slot_operation.h"

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"

namespace sb {
namespace {

constexpr int mostNumberedButtons = 5;

void requireArrangement(ContentReport& report, const char* field, const std::string& text,
                        const Slots& slots) {
    const List<std::string> entries = split(text, ',');
    report.require(entries.size() == slots.size(), fmt::format("{} needs one entry for each slot", field));
    // Stops at the shorter of the two, so a wrong count is reported and the pairs that do exist
    // are still checked.
    for (int i = 0; i < entries.size() && i < slots.size(); ++i) {
        if (entries[i] != emptySlot && entries[i] != "-1") requirePictures(report, slots[i], {entries[i]});
    }
}

}  // namespace

SB_COMPONENT_BASE(SlotOperation);

void SlotOperation::describe(Schema<SlotOperation>& schema) {
    schema.field("useItems", &SlotOperation::useItems);
    schema.field("defValue", &SlotOperation::defValue);
    schema.field("saveCanGetPutOpIndex", &SlotOperation::saveCanGetPutOpIndex);
    schema.field("callUseItemMethod", &SlotOperation::callUseItemMethod);
    schema.method("over", &SlotOperation::over);
}

void SlotOperation::check(ContentReport& report) const {
    baseGuizi::check(report);
    report.require(!bindings().empty(), "no slot has a button");
    for (const Binding& binding : bindings()) {
        report.require(binding.button && binding.slot, "a button or its slot is missing");
    }
    // Returns early because the checks below look for pictures inside each slot.
    if (slots().contains(Handle<Object>())) return report.require(false, "a slot is not set");
    if (solvedByOrder()) requireArrangement(report, "useItems", useItems, slots());
    if (!defValue.empty()) requireArrangement(report, "defValue", defValue, slots());
}

void SlotOperation::onStart() {
    setLevelInGame();
    const std::string text = savedText();
    log::info("{}", text);
    restore(text);
    for (const Binding& binding : bindings()) {
        if (!binding.button || !binding.slot) {
            log::error("{}: a button or its slot is missing", path());
            continue;
        }
        // The slot is copied into the callback, which outlives the loop. `takesTaps` is asked at
        // each tap, not once here, so a board that completes later stops reacting.
        const auto tapped = [this, slot = binding.slot] {
            if (takesTaps()) useItem(slot);
        };
        NewEventInterface::AddOnEvent(binding.button, {this, tapped});
    }
    // Comes after the restore, so the completion runs on the saved board. It does not test the
    // solution again.
    if (isPending()) finish();
}

Slots SlotOperation::slots() const {
    const Handle<Object> root = find("itemRoot");
    return root ? root->children() : Slots();
}

List<SlotOperation::Binding> SlotOperation::bindings() const {
    return numberedBindings(split(useItems, ',').size());
}

List<SlotOperation::Binding> SlotOperation::numberedBindings(int count) const {
    List<Binding> found;
    // The second condition rejects the whole count: 3 gives three pairs, but 6 gives none instead
    // of the first five.
    for (int n = 1; n <= count && count <= mostNumberedButtons; ++n) {
        found.push_back({find(fmt::format("btn/{}", n)), find(fmt::format("itemRoot/{}", n))});
    }
    return found;
}

std::string SlotOperation::savedText() {
    return SQLManager::GetPutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, defValue);
}

void SlotOperation::save(const std::string& text) {
    SQLManager::ChangePutItemState_canGet(saveCanGetPutOpIndex, LevelInGame, sceneInGame, text);
    // The view may show the same slots, as hooks on a wall seen from across the room.
    if (const Handle<Object> mirror = sceneObject("slotRoot/" + saveCanGetPutOpIndex)) {
        restoreSlots(mirror->children(), text);
    }
}

void SlotOperation::useItem(Object& slot) {
    if (!isCanNotOP.take(*this)) return;
    if (slot.active()) {
        takeBack(slot);
    } else {
        lay(slot);
    }
}

// Looks for the name anywhere in the text: with "cup_full,key", the item "cup" passes too. The
// search for a picture in `acceptedPicture` then narrows the choice.
bool SlotOperation::accepts(const std::string& item) const {
    return contains(useItems, item);
}

Handle<Object> SlotOperation::acceptedPicture(const Object& slot) {
    const std::string item = selectedItem();
    // The empty name is ruled out first, since an empty string occurs in any text.
    const bool named = !item.empty() && accepts(item);
    const Handle<Object> picture = named ? childNamed(slot, item) : Handle<Object>();
    if (!picture) {
        clickEvent();
        refused();
    }
    return picture;
}

void SlotOperation::lay(Object& slot) {
    const Handle<Object> picture = acceptedPicture(slot);
    if (!picture || !mayLay()) return;
    const std::string item = picture->name;
    audioManager::playButtonSound();
    setFilled(slot, true);
    picture->show();
    if (animPut) popIn(picture);
    // The picture must be shown by now, as the check reads the slots. Without `animPut` a solving
    // put completes here, before the item is consumed.
    afterPut(checkIsOk());
    if (!不销毁道具) gameSceneManager::instance->useItem(item);
}

void SlotOperation::takeBack(Object& slot) {
    const Handle<Object> picture = firstShownChild(slot);
    if (!picture) return log::error("拾取道具为空！！！");
    // Runs while the picture is still shown, since by default the picture itself is where the
    // flight starts. The flag tells whether laying the item had left it unconsumed.
    giveBack(flightOrigin(picture), picture->name, 不销毁道具);
    picture->hide();
    setFilled(slot, false);
    afterTake(checkIsOk());
}

// Saves on every call, solved or not, so it belongs after a finished change. For the solution
// "a,b", the board "b,a" is saved but does not solve.
bool SlotOperation::checkIsOk() {
    const std::string text = slotText(slots());
    log::info("{}------", text);
    save(text);
    return isSolved(text);
}

void SlotOperation::afterPut(bool solved) {
    if (!solved) return;
    if (animPut) {
        completeLater(popInSeconds);
    } else {
        complete();
    }
}

void SlotOperation::completeLater(float seconds) {
    completeAfter(seconds, {this, &SlotOperation::finish});
}

// Shared by the delayed completion and the start. The note goes last, so a stop before that
// repeats the completion instead of losing it.
void SlotOperation::finish() {
    complete();
    clearPending();
}

void SlotOperation::complete() {
    onOpen();
    isOver = true;
}

}  // namespace sb
