/*
 * Runs the inventory bar: it records a gained item, flies a picture of it into the bar, fills a
 * slot and reports which slot is selected. GetItem leads through present and flyIntoBar to the
 * level's getItem, which comes back to addItem and initAddItem. The methods share one rule: child
 * i of itemRoot shows entry i of itemListName, and any empty slots come after the filled ones.
 * Whatever changes the list must therefore change the slots too, then call fitSlotList and
 * expectViewers.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/text/text_tables.h"
#include "core/util.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace sb {
namespace {

// The list is never made shorter than this many slots, and up to this many items the bar neither
// scrolls nor shows its cues.
constexpr int builtInSlots = 6;
constexpr float slotHeight = 78;
constexpr const char* emptySlot = "item";

}  // namespace

SB_COMPONENT(ShowText);

// The first folder that has the sprite wins: on level 3 the search goes through wpl/, item3/ and
// item1/. A name found in none of them gets the default icon and a warning, so the slot is still
// filled.
SpriteRef itemIcon(const std::string& item) {
    for (const std::string& folder :
         {std::string("wpl/"), fmt::format("item{}/", GameManager::cur_level), {"item1/"}}) {
        if (SpriteRef icon = resources().sprite(folder + item)) return icon;
    }
    log::warning("没有找到资源,已经加载默认图标，请检查！！！{}", item);
    return resources().sprite("default");
}

// The item is recorded before the flight and the slot is added after it, so the record does not
// depend on the animation coming to its end. The lambda holds its own copy of the name because it
// may run long after the caller's string is gone.
void uiManager::GetItem(Handle<Object> from, const std::string& name, int uses) {
    SQLManager::AddItem(name, uses);
    present(from, {this, [name] { gameSceneManager::instance->getItem(name); }});
}

// Tops up an item that is already held. AddItem is given the new total, so 2 held and 3 gained are
// passed as 5. The slot exists by then, which is why the arrival plays just the sound; an item
// that is not held goes through GetItem to get its slot.
void uiManager::addUses(Handle<Object> from, const std::string& name, int uses) {
    const int held = SQLManager::GetItemCount(name);
    if (held <= 0) return GetItem(from, name, uses);
    SQLManager::AddItem(name, held + uses);
    present(from, {this, [] { audioManager::PlaySoundEffect("music/getItem"); }});
}

// Without a source object the callback runs at once, before this returns. With one it runs after
// two stages of half a second each: the copy grows to double size on its way to {0, 0}, then
// shrinks into the bar.
void uiManager::present(Handle<Object> from, Callback<> arrived) {
    if (!from) {
        arrived();
        return;
    }

    // The copy is only a picture: it neither catches taps nor repeats the behaviour of what it copies.
    std::unique_ptr<Object> picture = from->clone();
    for (Component& component : picture->getAllBelow<Component>()) {
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            graphic->hit = false;
        } else {
            component.removeNow();
        }
    }
    Object& copy = object().adopt(std::move(picture));
    // The copy now has another parent than the original, so the place and angle are taken over in
    // world terms; it then starts exactly where the original is seen.
    copy.setWorldPosition(from->worldPosition());
    copy.setWorldAngle(from->worldAngle());
    copy.show();
    tween::move(copy, {}, 0.5f);
    tween::scale(copy, 2, 0.5f).onComplete({this, [this, flying = Handle(copy), arrived] {
                                                flyIntoBar(flying, arrived);
                                            }});
}

// Aims at beibao, or at the next free slot when the bar is open and has room. The held count is
// that slot's index: with 0 held y is 200, with 2 it is 0, with 5 it is -300. From six on, y stays
// that of beibao.
void uiManager::flyIntoBar(Handle<Object> copy, Callback<> arrived) {
    Vec2 target = beibao->position;
    const int held = itemListName.size();
    if (itemRootShow->active() && held < builtInSlots) target.y = 200 - 100 * static_cast<float>(held);
    const auto land = [copy, arrived] {
        copy->hide();
        copy->destroy();
        arrived();
    };
    tween::move(copy, target, 0.5f);
    tween::scale(copy, 0, 0.5f).onComplete({this, land});
}

// Does not look for duplicates itself; addItem and the level's onStart check the list first. The
// third item takes over the empty slot at index 2, while a seventh finds no child at index 6 and
// gets a new copy of itemClone.
void uiManager::initAddItem(const std::string& name) {
    itemListName.push_back(name);
    const int index = itemListName.size() - 1;
    Object& slot = index < itemRoot->childCount() ? itemRoot->child(index) : itemClone->copyTo(itemRoot);
    slot.show();
    fillSlot(slot, name);
    fitSlotList();
    expectViewers();
}

void uiManager::addItem(const std::string& name) {
    // Given again while it is held, as a pot that refills or a brush handed back, an item keeps its one slot.
    if (itemListName.contains(name)) return;
    initAddItem(name);
    // Found with six held, it would arrive below the bar's edge and seem lost.
    if (itemListName.size() <= builtInSlots) return;
    if (const Handle<ScrollView> bar = barScroll()) bar->setNormalizedPosition({0, 0});
    // fitSlotList has set the cues already, but for the position before the jump to the end.
    showScrollCues();
}

Handle<ScrollView> uiManager::barScroll() const {
    const Handle<Object> scrolled = itemRootShow->find("root");
    return scrolled ? scrolled->get<ScrollView>() : Handle<ScrollView>();
}

// The margins of 0.01 keep a cue from lingering when the list rests almost at an end. With eight
// items, position 0 shows just more_above, 1 just more_below and 0.5 both.
void uiManager::showScrollCues() {
    const Handle<ScrollView> bar = barScroll();
    const bool overflows = bar && itemListName.size() > builtInSlots;
    // 0 has the list's last slot in sight, 1 its first.
    const float shown = overflows ? bar->normalizedPosition().y : 0;
    Util::SetActive(itemRootShow->find("more_below"), overflows && shown > 0.01f);
    Util::SetActive(itemRootShow->find("more_above"), overflows && shown < 0.99f);
}

// A positive count moves towards the end of the list. Eight items make it 624 high; in a parent
// 468 high, 156 lie out of sight, so one slot is 78 / 156 = 0.5 of the range. When nothing is out
// of sight the return also avoids a division by zero.
void uiManager::scrollBar(int slots) {
    const Handle<ScrollView> bar = barScroll();
    const float beyondSight = itemRoot->size.y - itemRoot->parent()->size.y;
    if (!bar || beyondSight <= 0) return;
    const float position = bar->normalizedPosition().y - static_cast<float>(slots) * slotHeight / beyondSight;
    bar->setNormalizedPosition({0, std::clamp(position, 0.0f, 1.0f)});
}

// The slot's name is the item's identity: the level reads the selected item from it, and
// selectItem tells a filled slot from an empty one by it.
void uiManager::fillSlot(Object& slot, const std::string& name) {
    slot.name = name;
    Object& icon = slot.find("daoju");
    icon.get<Image>()->sprite = itemIcon(name);
    icon.show();
    NewEventInterface::AddOnEvent(slot, {this, &uiManager::selectItem}, "ButtononClick");
}

// Empties a slot but keeps the object in the row. Clearing the listeners matters because fillSlot
// adds one whenever the slot is used again.
void uiManager::deleImage(Object& slot) {
    slot.find("daoju")->hide();
    slot.find("Image_jihuo")->hide();
    slot.get<Button>()->clicked.clear();
    slot.name = emptySlot;
}

// Has to follow the change of itemListName, whose size it reads: up to six items give 468, eight
// give 624.
void uiManager::fitSlotList() {
    itemRoot->size.y = slotHeight * static_cast<float>(std::max(builtInSlots, itemListName.size()));
    showScrollCues();
}

void uiManager::initItemRoot(int slotCount) {
    itemListName.clear();
    // Destroyed at once rather than later, so that the new slots begin at child 0, where
    // initAddItem looks for them.
    for (Object& slot : itemRoot->children()) slot.destroyNow();
    for (int i = 0; i < slotCount; ++i) {
        Object& slot = itemClone->copyTo(itemRoot);
        slot.show();
        deleImage(slot);
    }
    fitSlotList();
    expectViewers();
}

void uiManager::deleItem(const std::string& name) {
    const int index = itemListName.indexOf(name);
    if (index < 0) return log::warning("没有该道具--{}", name);
    // When UseItem returns false, the slot, the list and the captions stay as they are.
    if (!SQLManager::UseItem(name)) return;

    itemListName.removeAt(index);
    // Beyond six slots the item's own slot goes and the later ones move up. Otherwise the row
    // keeps its slots and is refilled: taking A from A, B, C empties them all, then puts B at 0
    // and C at 1.
    if (itemRoot->childCount() > builtInSlots) {
        itemRoot->child(index).destroyNow();
    } else {
        for (Object& slot : itemRoot->children()) deleImage(slot);
        for (int i = 0; i < itemListName.size(); ++i) fillSlot(itemRoot->child(i), itemListName[i]);
    }
    if (itemRoot->childCount() <= builtInSlots) itemRoot->position.x = 0;
    fitSlotList();
    expectViewers();
    heidLookItem();
    // The name of an item that is gone would be left naming nothing.
    if (ShowText::instance) ShowText::instance->heidText();
}

// The old highlight is removed first, so that one slot at most is marked. An empty slot passes on
// nullptr, which clears the level's selection and hides the look button.
void uiManager::selectItem(Object& slot) {
    audioManager::PlaySoundEffect("music/lookItem");
    clearSeleObj();
    const bool holdsItem = slot.name != emptySlot;
    slot.find("Image_jihuo")->setActive(holdsItem);
    gameSceneManager::instance->onSelectItem(holdsItem ? &slot : nullptr);
    lookBtn->setActive(holdsItem);
    if (holdsItem && ShowText::instance) ShowText::instance->showText(slot.name);
}

// Removes the marks alone; the level still holds its selected slot until onSelectItem is called.
void uiManager::clearSeleObj() {
    for (const Object& slot : itemRoot->children()) slot.find("Image_jihuo")->hide();
}

void uiManager::heidInventory() {
    if (!itemRootShow->active()) return;
    heidLookItem();
    // A slide that is cut short must not arrive: it would bring the look button back.
    tween::killAll(itemRootShow);
    tween::move(itemRootShow, itemRootHeidPos, 0.5f).onComplete({itemRootShow.orNull(), &Object::hide});
}

// Works as a toggle. The selection is checked when the slide arrives, not when it starts, so the
// look button matches what is selected by then. The bar counts as open until heidInventory's slide
// has ended, since it is hidden at that point.
void uiManager::showInventory() {
    if (itemRootShow->active()) return heidInventory();
    const auto arrived = [this] {
        if (gameSceneManager::instance->GetSelectOBJ()) lookBtn->show();
    };
    itemRootShow->show();
    tween::move(itemRootShow, itemRootShowPos, 0.5f).onComplete({this, arrived});
}

void ShowText::describe(Schema<ShowText>& schema) {
    schema.child("item", &ShowText::item);
    schema.child("root", &ShowText::root);
}

// The caption template must have a Text somewhere below it, as the first one found is used
// unchecked.
void ShowText::showText(const std::string& itemName) {
    heidText();
    Object& caption = item->copyTo(root);
    caption.show();
    caption.getAllBelow<Text>().front()->text = readItemData::getInfo(itemName);
}

// Destroys whatever lies under root, so nothing but captions may be placed there.
void ShowText::heidText() {
    for (Object& caption : root->children()) caption.destroy();
}

}  // namespace sb
