/*
 * Lets the player lay a head and teeth in four slots and trade them for the finished key, or lay a
 * finished key on the empty bench to get its parts back. Both directions read one recipe table:
 * building compares the row of slots with each recipe, taking apart writes a recipe's parts into
 * the slots. The slots are the state, and a change to them must be followed by a refresh of the
 * get button, which shows only for a row that could be a key.
 */
#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"
#include "scene_ops/slots/slot_operation.h"

namespace sb {
namespace {

constexpr int partsOfKey = 4;

struct Recipe {
    std::string key;
    List<std::string> parts;  ///< The head and three teeth, as the slot text names them.
};

/// For each of the two heads, every row of one, two or three different teeth.
const List<Recipe>& allKey() {
    static const List<Recipe> recipes = [] {
        List<Recipe> made;
        for (const char* head : {"g3_yaoshitou1", "g3_yaoshitou2"}) {
            for (const std::string& teeth : split("1 2 3 12 13 21 23 31 32 123 132 213 231 312 321", ' ')) {
                List<std::string> parts = {head};
                for (const char tooth : teeth) parts.push_back(fmt::format("g3_sui_key{}", tooth));
                while (parts.size() < partsOfKey) parts.push_back(emptySlot);
                // The key's number is its place in the table, so the order of heads and teeth must
                // not change: the first head gives g3_key1 to g3_key15, the second g3_key16 to
                // g3_key30. For example, g3_key8 comes from the eighth row, "31": g3_yaoshitou1,
                // g3_sui_key3, g3_sui_key1 and an empty slot.
                made.push_back({fmt::format("g3_key{}", made.size() + 1), parts});
            }
        }
        return made;
    }();
    return recipes;
}

const ItemPages builtPages = {{"g3_key8", 77},  {"g3_key16", 13}, {"g3_key17", 20},
                              {"g3_key21", 24}, {"g3_key28", 29}, {"g3_key30", 33}};
const ItemPages takenApartPages = {{"g3_key16", 19}, {"g3_key17", 23}, {"g3_key19", 12},
                                   {"g3_key21", 28}, {"g3_key28", 32}, {"g3_key30", 76}};

}  // namespace

/// A bench that builds keys from a head and teeth, and takes them apart again. It never completes.
class g3_keyop final : public SlotOperation {
public:
    static void describe(Schema<g3_keyop>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("what lies on the bench");
        schema.field("itemCount", &g3_keyop::itemCount);
        schema.child("GetBtn", &g3_keyop::getBtn);
        schema.child("items", &g3_keyop::allKeyRoot);
    }

    void check(ContentReport& report) const override {
        SlotOperation::check(report);
        report.require(slots().size() == partsOfKey, "a key needs four slots");
    }

private:
    void onStart() override {
        SlotOperation::onStart();
        NewEventInterface::AddOnEvent(getBtn, {this, &g3_keyop::GetClick});
        canShowGetBtn();
    }

    List<Binding> bindings() const override { return numberedBindings(itemCount); }
    bool solvedByOrder() const override { return false; }
    bool accepts(const std::string&) const override { return true; }
    void afterPut(bool) override { canShowGetBtn(); }
    void afterTake(bool) override { canShowGetBtn(); }
    void complete() override {}

    void lay(Object& slot) override {
        const std::string item = selectedItem();
        // Loose teeth such as g3_sui_key1 do not contain "g3_key", so they are laid as usual; a
        // whole key also goes to the base class while something lies on the bench.
        if (!contains(item, "g3_key") || !isEmpty()) return SlotOperation::lay(slot);
        for (const Recipe& recipe : allKey()) {
            if (recipe.key == item && hasRoomFor(recipe)) return takeApart(recipe);
        }
        clickEvent();
    }

    bool isEmpty() const { return !firstShownChild(itemRoot); }

    // Room means that each slot has a child named after the part it would show, not that the slot
    // is free; isEmpty has settled that before.
    bool hasRoomFor(const Recipe& recipe) const {
        const Slots row = slots();
        if (row.size() != partsOfKey) return false;
        for (int i = 0; i < partsOfKey; ++i) {
            if (recipe.parts[i] != emptySlot && !childNamed(row[i], recipe.parts[i])) return false;
        }
        return true;
    }

    void takeApart(const Recipe& recipe) {
        const std::string text = join(recipe.parts, ",");
        restore(text);
        gameSceneManager::instance->useItem(recipe.key);
        takenApartPages.mark(*this, recipe.key);
        save(text);
        canShowGetBtn();
    }

    /// What lies in the first four slots.
    List<std::string> key() const {
        // Padded or cut to four entries, so that checkCanGetKey can index them and GetClick can
        // compare them with a recipe's four parts as a whole.
        List<std::string> parts = split(slotText(slots()), ',');
        while (parts.size() < partsOfKey) parts.push_back(emptySlot);
        while (parts.size() > partsOfKey) parts.pop_back();
        return parts;
    }

    /// A head, a first tooth, and no gap before a later one.
    bool checkCanGetKey() const {
        const List<std::string> parts = key();
        const auto filled = [&](int i) { return parts[i] != emptySlot; };
        // Head, tooth, gap, tooth fails here, while a head with one tooth passes.
        return filled(0) && filled(1) && (filled(2) || !filled(3));
    }

    void canShowGetBtn() { getBtn->setActive(checkCanGetKey()); }

    void GetClick() {
        const List<std::string> parts = key();
        log::info("{}", join(parts, ","));
        for (const Recipe& recipe : allKey()) {
            if (recipe.parts != parts) continue;
            log::info("组合成功--获得道具--{}", recipe.key);
            giveBack(childNamed(allKeyRoot, recipe.key), recipe.key);
            initItemRoot();
            canShowGetBtn();
            return builtPages.mark(*this, recipe.key);
        }
        // A row can pass checkCanGetKey and still match no recipe, for instance one with the same
        // tooth twice; the parts then stay on the bench.
        log::info("没有找到对应的组合！！");
    }

    void initItemRoot() {
        for (Object& slot : slots()) {
            // The empty name matches no named child, so every picture in the slot is hidden.
            showOnly(slot, {});
            slot.hide();
        }
        save("");
    }

    int itemCount = partsOfKey;  ///< How many slots have a button.
    Handle<Object> getBtn;
    Handle<Object> allKeyRoot;  ///< Each key flies to the bar from its child here.
};
SB_COMPONENT(g3_keyop);

}  // namespace sb
