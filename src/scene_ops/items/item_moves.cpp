/*
 * Moves icons between the bar and the scene by animating a copy, so that the slot keeps its own
 * icon. Both flights start from a copy placed on the HUD, and discardAfter removes it once the
 * arrival has been reported. Pictures that pop in are animated themselves.
 */
#include "scene_ops/items/item_moves.h"

#include "core/hud/hud.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace sb {
namespace {

Object& copyIconToHud() {
    const Object& icon = gameSceneManager::instance->GetSelectOBJ()->find("daoju");
    Object& copy = icon.copyTo(icon.parent());
    copy.setParent(uiManager::instance->object(), Keep::World);
    // The copy would otherwise catch taps meant for what lies below it.
    for (Graphic& graphic : copy.getAllBelow<Graphic>()) graphic.hit = false;
    return copy;
}

void discardAfter(const Tween& flight, Object& copy, Callback<> arrived) {
    flight.onEnd({&copy, [&copy, arrived] {
                      arrived();
                      copy.destroy();
                  }});
}

}  // namespace

std::string selectedItem() {
    return gameSceneManager::instance ? gameSceneManager::instance->selectedItem() : std::string();
}

void flyIconTo(const Object& target, Callback<> arrived) {
    Object& copy = copyIconToHud();
    discardAfter(tween::moveWorld(copy, target.worldPosition(), flyInSeconds), copy, std::move(arrived));
}

void flyIconWithinPanelTo(const Object& target) {
    Object& copy = copyIconToHud();
    // Has to come before the tween: `position` is relative to the parent, which both now share.
    copy.setParent(target.parent());
    discardAfter(tween::move(copy, target.position, flyInSeconds), copy, {});
}

void popIn(Object& picture, Callback<> done) {
    const Handle<Image> image = picture.get<Image>();
    if (!image) {
        done();
        return;
    }
    image->color.a = 0;
    picture.scale = {0, 0};
    tween::scale(picture, 1, popInSeconds).ease(Ease::OutBack);
    tween::fade(*image, 1, popInSeconds).onComplete(std::move(done));
}

void giveBack(Handle<Object> from, const std::string& item, bool kept) {
    // A kept item with a count of 1 gets 0 uses back; with a count of 0, or without `kept`, it
    // gets 1.
    uiManager::instance->addUses(from, item, kept && SQLManager::GetItemCount(item) > 0 ? 0 : 1);
}

}  // namespace sb
