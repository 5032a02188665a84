/*
 * Applies the selected paint on each tap and keeps the picture and the sequence as two separate
 * tracks. Click judges the paint at once through the inherited check, while the coat and splash
 * appear only when the flying icon lands. Progress lives in the inherited index, and the inherited
 * isOver shuts out further taps once the last paint has matched.
 */
#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "puzzles/sequences/click_sequence.h"
#include "scene_ops/items/click_lock.h"
#include "scene_ops/items/item_moves.h"

namespace sb {
namespace {

/// Paints from the inventory that must be applied in order. Each is used up, right or wrong, and leaves
/// its empty pot.
class click_by_one_by_youhua final : public OrderedPresses {
public:
    static void describe(Schema<click_by_one_by_youhua>& schema) {
        schema.field("useItems", &click_by_one_by_youhua::useItems);
        schema.child("click", &click_by_one_by_youhua::click_btn);
        schema.child("itemRoot", &click_by_one_by_youhua::itemRoot);
        schema.child("itemShowRoot", &click_by_one_by_youhua::itemShowRoot);
        schema.optionalChild("itemC", &click_by_one_by_youhua::itemC);
        schema.method("Click", &click_by_one_by_youhua::Click);
        schema.method("show1", &click_by_one_by_youhua::show1);
    }

    /// A paint's number in the answer; empty for anything else.
    static std::string GetIndex(const std::string& itemName) {
        // The order of this list is the numbering: "g1_s11_knp_hongse" stands third, so it gives
        // "3". Moving an entry changes what the answer string means.
        static const List<std::string> paints{"g1_s11_knp_baise", "g1_s11_knp_chengse", "g1_s11_knp_hongse",
                                              "g1_s11_knp_huangse", "g1_s11_knp_lvse"};
        return paints.contains(itemName) ? std::to_string(paints.indexOf(itemName) + 1) : "";
    }

    void Click() {
        if (isOver || !canUse.take(*this)) return;
        audioManager::playButtonSound();
        const std::string paint = selectedItem();
        if (!useItems.contains(paint)) return;

        gameSceneManager::instance->getItem({}, "g1_s11_knnp", 1);
        // The paint's name is captured by value because the callback runs after Click has
        // returned, when another item may be selected.
        const auto arrived = [this, paint] {
            gameSceneManager::instance->useItem(paint);
            show1(paint);
        };
        flyIconTo(click_btn, {this, arrived});
        // False means either a wrong paint or the last right one. Index 0 suits both, as the next
        // paint then counts as a first one.
        if (!check(GetIndex(paint))) index = 0;
    }

    void show1(const std::string& itemName) {
        Object& splash = showCopy(itemShowRoot->find(itemName));
        Object& coat = showCopy(itemRoot->find(itemName));
        // The coat starts transparent so that the tween takes it from 0 to 1 while the splash
        // fades away.
        coat.get<Graphic>()->color.a = 0;
        tween::fade(coat, 1, fadeSeconds);
        // The splash copy goes once it is invisible, or one would pile up for each paint. The coat
        // copy stays as the painted result.
        tween::fade(splash, 0, fadeSeconds).onComplete({&splash, &Object::destroy});
    }

private:
    static constexpr float fadeSeconds = 1;

    void onStart() override {
        OrderedPresses::onStart();
        NewEventInterface::AddOnEvent(click_btn, {this, &click_by_one_by_youhua::Click});
        if (isPending()) finish();
    }

    void onLastPress() override {
        if (!GetCanOp()) return;
        // Set before the delay, so that no further paint is spent while completion is waiting.
        isOver = true;
        completeAfter(1, {this, &baseGuizi::onOpen});
    }

    Object& showCopy(const Object& picture) {
        Object& copy = picture.copyTo(itemC ? itemC : Handle(object()));
        copy.show();
        return copy;
    }

    List<std::string> useItems;
    Handle<Object> click_btn;
    Handle<Object> itemRoot;      ///< For each paint, the coat that stays.
    Handle<Object> itemShowRoot;  ///< For each paint, the splash that fades.
    Handle<Object> itemC;
    ClickLock canUse{2};
};

}  // namespace

SB_COMPONENT(click_by_one_by_youhua);

}  // namespace sb
