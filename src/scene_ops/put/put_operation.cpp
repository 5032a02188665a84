/*
 * Carries a tap on the hot-spot through to the completion: the tap is filtered, the item is marked
 * as pending and spent, then its picture is shown and the board is judged. Timers join these steps
 * when an icon flies or a picture pops in, so the later ones can run well after the tap. At the
 * start, cut-off items enter at the landing, while the put records bring back the other pictures.
 */
#include "scene_ops/put/put_operation.h"

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"

namespace sb {
namespace {

constexpr float waitAfterTap = 0.5f;

}  // namespace

SB_COMPONENT_BASE(PutOperation);

void PutOperation::describe(Schema<PutOperation>& schema) {
    schema.child("click", &PutOperation::click_btn);
    schema.field("useItems", &PutOperation::useItems);
    schema.field("putFlyAnim", &PutOperation::putFlyAnim);
    schema.field("noNothingToPutOBJ", &PutOperation::noNothingToPutOBJ);
    schema.field("putItem_itemKey", &PutOperation::putItem_itemKey);
    schema.field("IsButtonClick", &PutOperation::IsButtonClick);
    schema.method("Click", &PutOperation::Click);
}

void PutOperation::check(ContentReport& report) const {
    baseGuizi::check(report);
    if (!rules.pictures) return;
    const Handle<Object> pictures = find("itemRoot");
    report.require(static_cast<bool>(pictures), "the child \"itemRoot\" is missing");
    if (pictures) requirePictures(report, pictures, useItems);
}

void PutOperation::onStart() {
    NewEventInterface::bindTap(click_btn, {this, &PutOperation::Click}, IsButtonClick);
    const List<std::string> cutOff = pendingNotes();
    if (rules.pictures) {
        for (const std::string& item : useItems) {
            // Items with a pending note are left to the loop below. Were two cut-off pictures both
            // shown here, the first landing would find the board full and complete it, and the
            // second would complete it again.
            if (!item.empty() && wasPut(item) && !cutOff.contains(item)) showPicture(item);
        }
    }
    for (const std::string& item : cutOff) {
        if (accepts(item)) {
            // Only the landing is repeated, without the sound, the spending or the record. A wait
            // of 0 completes at once, even with `animPut`.
            land(item, 0);
        } else {
            clearPending(item);
        }
    }
}

void PutOperation::Click(Object& tapped) {
    if (isOver || click_btn != tapped) return;
    const std::string item = selectedItem();
    // The item in flight is already spent, so a tap that follows it at once is no wrong answer.
    if (item.empty() || !accepts(item)) return flying == 0 ? refuse(item) : void();
    // `mayPut` is asked last because asking can have an effect: one variant starts its cooldown
    // there, which a tap stopped by the prerequisites must not use up.
    if (prerequisitesAllow() && mayPut(item)) put(item);
}

void PutOperation::refuse(const std::string&) {
    clickEvent();
    if (noNothingToPutOBJ) noNothingToPutOBJ->show();
}

bool PutOperation::mayPut(const std::string& item) {
    if (!rules.pictures) return true;
    if (!itemRoot || !childNamed(itemRoot, item)) {
        log::error("{} has no picture of \"{}\"", path(), item);
        return false;
    }
    return !wasPut(item);
}

void PutOperation::put(const std::string& item) {
    audioManager::playButtonSound();
    onPut(item);
    markPending(item);
    if (putFlyAnim) {
        flyIn();
        ++flying;
        timerManager::addTimer(flyInSeconds, {this, [this, item] {
                                                  --flying;
                                                  land(item, rules.waitAfterFlight);
                                              }});
    }
    if (!putFlyAnim && !rules.spendsBeforeLanding) land(item, waitAfterTap);
    spend(item);
    if (rules.recorded) record(item);
    if (!putFlyAnim && rules.spendsBeforeLanding) land(item, 0);
}

void PutOperation::flyIn() {
    flyIconTo(click_btn);
}

void PutOperation::spend(const std::string& item) {
    if (!不销毁道具) {
        gameSceneManager::instance->useItem(item);
    } else if (rules.deselectsKeptItem) {
        gameSceneManager::instance->ClearselectItem();
    }
}

void PutOperation::land(const std::string& item, float waitForPopIn) {
    if (rules.pictures) {
        showPicture(item);
        if (animPut) popIn(childNamed(itemRoot, item));
    }
    // A board that is not full needs no note, as the put record restores the picture. With three
    // pictures, the first two puts end here and the third goes on.
    if (!checkIsOk()) return clearPending(item);
    // With `animPut` the wait is 0.5 s after a plain put and by default 0.3 s after a flight. The
    // pending note stays until it has passed.
    if (!animPut || waitForPopIn <= 0) return finish(item);
    timerManager::addTimer(waitForPopIn, {this, [this, item] { finish(item); }});
}

void PutOperation::finish(const std::string& item) {
    complete(item);
    clearPending(item);
}

void PutOperation::showPicture(const std::string& item) {
    childNamed(itemRoot, item)->show();
}

bool PutOperation::checkIsOk() {
    return !rules.pictures || allChildrenShown(itemRoot);
}

void PutOperation::complete(const std::string&) {
    onOpen();
    isOver = true;
}

// Item "cup" with the ending "_a" gives "cup_a". Reading and writing the record both go through
// here, so an override changes them together.
std::string PutOperation::GetPutItemSaveKey(const std::string& item) const {
    return item + (putItem_itemKey.empty() ? saveOpenInfoKey : putItem_itemKey);
}

bool PutOperation::wasPut(const std::string& item) const {
    return SQLManager::GetPutItemState(GetPutItemSaveKey(item), LevelInGame, sceneInGame);
}

void PutOperation::record(const std::string& item) {
    SQLManager::ChangePutItemState(GetPutItemSaveKey(item), LevelInGame, sceneInGame, true);
}

}  // namespace sb
