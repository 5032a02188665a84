// Operations that are solved by where items stand.

#include "scene_ops/machines/placements.h"

#include <algorithm>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"

namespace sb {

namespace {
constexpr int positions = 3;
constexpr const char* arrangementKey = "put_true_item";
constexpr const char* visitedKey = "put_true_item_default";
}  // namespace

// Reads the saved texts of putTrueItem directly, with the level and scene passed in, so it needs
// no instance of that component.
void showPlacedItems(Object& mirror, int level, int scene) {
    if (SQLManager::GetOtherInfo(visitedKey, "false", level, scene) == "false") return;
    List<std::string> items = split(SQLManager::GetOtherInfo(arrangementKey, ",,", level, scene), ',');
    // Sizing to three keeps items[i] valid for a shorter text; a blank entry hides the pictures on
    // that position.
    items.resize(positions);
    for (int i = 0; i < positions; ++i) {
        if (const Handle<Object> position = mirror.find(std::to_string(i + 1))) showOnly(*position, items[i]);
    }
}

/// Three positions whose items are swapped by way of the bar until each holds its own.
class putTrueItem final : public baseGuizi {
public:
    static void describe(Schema<putTrueItem>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("the bottle on each stand");
        schema.field("showItems", &putTrueItem::showItems);
        schema.field("btns", &putTrueItem::btns);
        schema.field("start", &putTrueItem::start);
        schema.field("answer", &putTrueItem::answer);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        if (!isWhole()) return report.require(false, incomplete);
        for (int i = 0; i < positions; ++i) requirePictures(report, showItems[i], {start[i], answer[i]});
    }

private:
    static constexpr const char* incomplete = "showItems, btns, start and answer need three entries each";

    bool isWhole() const {
        // Longer lists pass, as only the first three entries are used. The handles are checked
        // too, because the methods below dereference them without a test.
        return std::min({showItems.size(), btns.size(), start.size(), answer.size()}) >= positions &&
               !showItems.contains(Handle<Object>()) && !btns.contains(Handle<Object>());
    }

    void onStart() override {
        // Without three whole entries no button is bound, so click can rely on valid positions.
        if (!isWhole()) return log::error("{}: {}", path(), incomplete);
        const bool isFirstVisit = GetOtherInfo(visitedKey, "false") == "false";
        List<std::string> items = isFirstVisit ? start : split(GetOtherInfo(arrangementKey, ",,"), ',');
        items.resize(positions);
        for (int i = 0; i < positions; ++i) {
            showOnly(showItems[i], items[i]);
            NewEventInterface::AddOnEvent(btns[i], {this, [this, i] { click(i); }});
        }
        if (!isFirstVisit) return;
        // The starting arrangement is saved before the visit is marked, as showPlacedItems reads
        // the arrangement once the mark is set.
        setSaveValue();
        SetOtherInfo(visitedKey, "true");
    }

    void click(int position) {
        // A solved board is locked, so the pages and onOpen below come only with the click that
        // solves it.
        if (isSolved()) return;
        // An occupied position gives its item back, whatever is selected; a swap therefore needs
        // one click to take and another to put. On a free position, a selected item without a
        // picture there changes nothing.
        if (const Handle<Object> standing = firstShownChild(showItems[position])) {
            take(standing);
        } else if (const Handle<Object> picture = childNamed(showItems[position], selectedItem())) {
            put(picture);
        }
        setSaveValue();
        // Copies the state of this position's pictures to the scene, as no other position can have
        // changed. Position 0 writes to "pingZiRoot/1/" followed by the picture's name.
        for (const Object& picture : showItems[position]->children()) {
            chengeSceneOBJState(fmt::format("pingZiRoot/{}/{}", position + 1, picture.name),
                                picture.active());
        }
        if (!isSolved()) return;
        for (const int page : {23, 24, 25}) markPage(page);
        onOpen();
    }

    void take(Object& picture) {
        picture.hide();
        handOver(*this, picture, picture.name);
        ItemPages{{"g5_pingzi1_zhi", 21}, {"g5_pingzi2_zhi", 22}}.mark(*this, picture.name);
    }

    void put(Object& picture) {
        picture.show();
        popIn(picture);
        gameSceneManager::instance->useItem(picture.name);
        recordPut(*this, picture.name);
    }

    /// The item at each position; an empty text for none.
    List<std::string> putItems() const {
        List<std::string> items;
        for (int i = 0; i < positions; ++i) {
            const Handle<Object> standing = firstShownChild(showItems[i]);
            items.push_back(standing ? standing->name : "");
        }
        return items;
    }

    void setSaveValue() { SetOtherInfo(arrangementKey, join(putItems(), ",")); }
    bool isSolved() const {
        const List<std::string> items = putItems();
        // Every position must be filled, and the order must match the first three answers: with an
        // answer of a, b, c, a board of b, a, c is not solved.
        return !items.contains("") && std::equal(items.begin(), items.end(), answer.begin());
    }

    List<Handle<Object>> showItems;  ///< The positions, each with a picture of every item that fits.
    List<Handle<Object>> btns;
    List<std::string> start;  ///< Before the first visit; an empty text for none.
    List<std::string> answer;
};
SB_COMPONENT(putTrueItem);

/// Watches the slot records of three figures, and completes when each figure has its pair of charms.
class PaintingCheck final : public baseGuizi {
public:
    static void describe(Schema<PaintingCheck>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");  // The charms' puts keep them.
    }

private:
    static constexpr float interval = 0.5f;

    // Looks at once, so that charms put while this was inactive count without waiting for the
    // interval.
    void onEnable() override { poll(); }
    void onFrame() override {
        if (isOver) return;
        time -= gameClock().frameTime();
        if (time <= 0) poll();
    }

    void poll() {
        // Each look restarts the wait, including the one from onEnable.
        time = interval;
        const bool man = holds("nanren", "g1_s4_wuya", "g1_s4_maBianCao");
        const bool woman = holds("nvren", "g1_s4_cross", "g1_s4_tooth");
        const bool mask = holds("mianju", "g1_s4_cat", "g1_s4_eye");
        log::info("{} {} {}", man, woman, mask);
        if (!man || !woman || !mask) return log::info("放置Fail");
        log::info("全部放置成功");
        // When operating is not allowed yet, isOver stays false, so the next look tries again.
        if (!GetCanOp()) return;
        onOpen();
        isOver = true;
    }

    bool holds(const char* figure, const char* first, const char* second) const {
        // Order counts: "g1_s4_cat,g1_s4_eye" completes mianju, the reverse does not. A record
        // with fewer than two slots counts as not done, and further slots are ignored.
        const List<std::string> slots =
            split(SQLManager::GetPutItemState_canGet(figure, LevelInGame, sceneInGame, ""), ',');
        return slots.size() >= 2 && slots[0] == first && slots[1] == second;
    }

    float time = interval;  ///< Until the next look.
    bool isOver = false;
};
SB_COMPONENT(PaintingCheck);

}  // namespace sb
