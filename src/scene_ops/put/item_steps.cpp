// Small steps that use an item, or its put record, without the pictures and the rules of a put.

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/items/result_objects.h"
#include "scene_ops/operation.h"
#include "scene_ops/operation_specs.h"

namespace sb {

/// A door that passes the level when it is tapped with the right item selected.
class itemDoor final : public baseGuizi {
public:
    static void describe(Schema<itemDoor>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("btn", &itemDoor::btn);
        schema.field("itemName", &itemDoor::itemName);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        // With an empty name the door could never open, as `click` turns away an empty selection
        // before comparing.
        report.require(btn && !itemName.empty(), "btn and itemName must be set");
    }

private:
    void onStart() override { NewEventInterface::AddOnEvent(btn, {this, &itemDoor::click}); }

    // Passes the level directly, without completing the operation, so none of the usual completion
    // effects run. The item is not used up.
    void click() {
        const std::string item = selectedItem();
        log::info("1");
        log::info("{}", item);
        log::info("{}", itemName);
        if (passed || item.empty() || item != itemName) return;
        // Set before the level is passed, so that further taps while the door still exists do not
        // pass it again.
        passed = true;
        GameManager::passLevel(GameManager::cur_level + 1);
    }

    Handle<Object> btn;
    std::string itemName;
    bool passed = false;
};
SB_COMPONENT(itemDoor);

/// Takes one item; any other tap completes it, if the prerequisites hold.
class g1_fanshu final : public baseGuizi {
public:
    static void describe(Schema<g1_fanshu>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("that its item is put");
        schema.child("click", &g1_fanshu::clickBtn);
        schema.child("itemRoot", &g1_fanshu::itemRoot);
        schema.field("heidByClickBtn", &g1_fanshu::heidByClickBtn);
        schema.field("isBtnClick", &g1_fanshu::isBtnClick);
        schema.field("useItemName", &g1_fanshu::useItemName);
        schema.field("put_Over_change_string", &g1_fanshu::put_Over_change_string);
        schema.method("openGuizi", &g1_fanshu::openGuizi);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        if (const Handle<Object> pictures = find("itemRoot"))
            requirePictures(report, pictures, {useItemName});
        report.require(put_Over_change_string.empty() || parseFlagOfAnyLevel(put_Over_change_string),
                       "put_Over_change_string is not level,scene,index");
    }

    // The prerequisites are tested here only; putting the item in does not ask for them.
    void openGuizi() {
        if (GetCanOp()) onOpen();
    }

private:
    void onStart() override {
        NewEventInterface::bindTap(clickBtn, {this, &g1_fanshu::useZhi}, isBtnClick);
        // The record is filed by item, level and scene, so operations in one scene that name the
        // same item share it. `g1_initpage4` reads the same record.
        hasZhi = !useItemName.empty() && SQLManager::GetPutItemState(useItemName, LevelInGame, sceneInGame);
        // Brings back the picture of an item put in earlier. "itemRoot" needs a child with exactly
        // the item's name.
        if (hasZhi) childNamed(itemRoot, useItemName)->show();
    }

    // The tap that puts the item in does not also complete; that takes another tap. Once the item
    // is in, a tap with the same item selected counts as any other tap.
    void useZhi() {
        if (!hasZhi && !useItemName.empty() && selectedItem() == useItemName) return put();
        audioManager::playButtonSound();
        openGuizi();
    }

    void put() {
        Object& picture = childNamed(itemRoot, useItemName);
        // Set at once rather than when the icon lands, so a second tap during the flight cannot
        // put the item in twice.
        hasZhi = true;
        flyIconWithinPanelTo(clickBtn);
        // The picture appears when the flying icon has had time to arrive. The record below does
        // not wait for it, so if the scene is left during the flight, `onStart` shows the picture
        // next time.
        timerManager::addTimer(flyInSeconds, {&picture, &Object::show});
        // Recorded as put before it is taken from the player, so that between the two steps the
        // item is not missing from both.
        SQLManager::ChangePutItemState(useItemName, LevelInGame, sceneInGame, true);
        gameSceneManager::instance->useItem(useItemName);
        // The flag may belong to another level, since the text names its own. A text that is empty
        // or malformed sets nothing, and the put still counts.
        if (const auto flag = parseFlagOfAnyLevel(put_Over_change_string)) {
            SQLManager::SaveOverGuiZi(flag->place.level, flag->place.scene, flag->index, 1);
        }
    }

    Handle<Object> clickBtn;
    Handle<Object> itemRoot;
    bool heidByClickBtn = false;  ///< Has no effect.
    bool isBtnClick = false;
    std::string useItemName;
    std::string put_Over_change_string;  ///< "level,scene,index" of a finished flag that the put sets.
    // Whether the item is in place; follows the put record, which is read only at the start.
    bool hasZhi = false;
};
SB_COMPONENT(g1_fanshu);

/// Shows its child "2" once a `g1_fanshu` has taken the item, and "1" until then.
class g1_initpage4 final : public baseGuizi {
public:
    static void describe(Schema<g1_initpage4>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("that its item is put");
        schema.child("1", &g1_initpage4::before);
        schema.child("2", &g1_initpage4::after);
        schema.field("useItemName", &g1_initpage4::useItemName);
    }

private:
    // Asked again each time it is shown, so a put made in the meantime is noticed. The item name,
    // level and scene must equal those of the `g1_fanshu`, or the record is not found. Without a
    // name both children stay as they are.
    void onEnable() override {
        if (useItemName.empty()) return;
        const bool put = SQLManager::GetPutItemState(useItemName, LevelInGame, sceneInGame);
        before->setActive(!put);
        after->setActive(put);
    }

    Handle<Object> before;
    Handle<Object> after;
    std::string useItemName;
};
SB_COMPONENT(g1_initpage4);

/// Completes whenever it is tapped with one of its items selected, and leaves the item alone.
class shifoushiyongchuzi final : public baseGuizi {
public:
    static void describe(Schema<shifoushiyongchuzi>& schema) {
        schema.child("click", &shifoushiyongchuzi::click_btn);
        schema.field("useItems", &shifoushiyongchuzi::useItems);
        schema.field("IsButtonClick", &shifoushiyongchuzi::IsButtonClick);
    }

private:
    void onStart() override {
        NewEventInterface::bindTap(click_btn, {this, &shifoushiyongchuzi::Click}, IsButtonClick);
    }

    void Click() {
        const std::string item = selectedItem();
        // The test for an empty selection keeps a blank entry in `useItems` from matching when
        // nothing is selected. Nothing here remembers an earlier completion, so each matching tap
        // calls `onOpen` again.
        if (!item.empty() && useItems.contains(item)) onOpen();
    }

    Handle<Object> click_btn;
    List<std::string> useItems;
    bool IsButtonClick = false;
};
SB_COMPONENT(shifoushiyongchuzi);

/// Completes as it starts, opening the object of the powder that is on show.
class s1_zz1_weachBoCanGet final : public baseGuizi {
public:
    static void describe(Schema<s1_zz1_weachBoCanGet>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("itemRoot", &s1_zz1_weachBoCanGet::itemRoot);
        schema.field("show", &s1_zz1_weachBoCanGet::show);
        schema.field("info", &s1_zz1_weachBoCanGet::info);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const Handle<Object>& clue : info) {
            // Also guards the access to the first child below, which would not exist in an empty
            // clue.
            const bool named = clue && clue->childCount() > 0;
            report.require(named, "each entry of info needs a child named after an item");
            if (named) ResultTable{powders(), show}.require(report, {clue->child(0).name});
        }
    }

private:
    void onStart() override {
        Handle<Object> shownClue;
        for (const Handle<Object>& clue : info) {
            // The loop does not stop at a match, so the last active clue counts: with entries 0
            // and 2 on show, entry 2 decides. The clues must already be shown or hidden when this
            // starts.
            if (clue && clue->active() && clue->childCount() > 0) shownClue = clue;
        }
        // With no clue on show there is no powder to choose by, and the operation does not
        // complete.
        if (!shownClue) return;
        // The choice has to be in the list before `onOpen`, because completing opens what the list
        // holds at that moment.
        ResultTable{powders(), show}.choose(shownClue->child(0).name, 完成后要打开的物体列表);
        onOpen();
    }

    Handle<Object> itemRoot;  ///< Has no effect.
    List<Handle<Object>> show;
    List<Handle<Object>> info;  ///< The first child of each is named after a powder.
};
SB_COMPONENT(s1_zz1_weachBoCanGet);

}  // namespace sb
