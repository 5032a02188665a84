/*
 * Lets the player lay items on two pans or take them off, and tilts the beam by which side is
 * heavier. A tap on a pan goes through click to putItem or takeOff and then to weigh. What lies on
 * a pan is held only as which of its children are shown: loading, weighing and saving all work on
 * that. onStart restores it from the saved texts before the first weighing.
 */
#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"

namespace sb {
namespace {

constexpr float tiltDegrees = 15;
constexpr float tiltSeconds = 1;

const List<std::string> weighedItems = {"g9_guolan", "g9_dao", "g9_guanzi", "g9_maikefeng"};
// Matched to the names by position. The first and last weigh 1500 together, as do the middle two,
// so those pairs balance.
const List<int> weights = {1000, 700, 800, 500};

// Zero also marks what cannot be laid on a pan: click then takes an item off instead.
int weightOf(const std::string& item) {
    const int index = weighedItems.indexOf(item);
    return index < 0 ? 0 : weights[index];
}

int loadOf(const Object& pan) {
    int load = 0;
    for (const Object& item : pan.children()) load += item.active() ? weightOf(item.name) : 0;
    return load;
}

}  // namespace

/// A pair of scales that completes when its pans carry equal loads, and again at every later start.
class g9_tianping final : public baseGuizi {
public:
    static void describe(Schema<g9_tianping>& schema) {
        schema.field("gan", &g9_tianping::gan);
        schema.field("left", &g9_tianping::left);
        schema.field("right", &g9_tianping::right);
        schema.field("leftShows", &g9_tianping::leftShows);
        schema.field("rightShows", &g9_tianping::rightShows);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!!gan, "gan is not set");
        for (const Pan& pan : pans()) {
            // Stops at the first incomplete pan, because the checks below read both objects.
            if (!pan.items || !pan.origins) return report.require(false, "a pan or its origins are not set");
            requirePictures(report, pan.items, weighedItems);
            report.require(pan.origins->childCount() >= pan.items->childCount(),
                           "each item of a pan needs an origin");
        }
    }

private:
    struct Pan {
        Handle<Object> items;
        Handle<Object> origins;
        std::string saveKey;
    };

    List<Pan> pans() const {
        return {{left, leftShows, "g9_tianping_left"}, {right, rightShows, "g9_tianping_right"}};
    }

    void onStart() override {
        for (const Pan& pan : pans()) {
            // Without a save the text is only commas, which give blank names instead of items.
            for (const std::string& item : split(GetOtherInfo(pan.saveKey, ",,,"), ',')) {
                if (const Handle<Object> picture = childNamed(pan.items, item)) picture->show();
            }
            // The pan is captured by value, as the list that pans() returns is gone after the
            // loop.
            NewEventInterface::AddOnEvent(pan.items, {this, [this, pan] { click(pan); }});
        }
        weigh();
    }

    void click(const Pan& pan) {
        if (isover) return;
        // Read at the tap, so that a later change of selection does not alter this put.
        const std::string item = selectedItem();
        const Sequence nextFrame = tween::sequence(*this);
        if (weightOf(item) > 0) {
            nextFrame.callback({this, [this, pan, item] { putItem(item, pan); }});
        } else {
            takeOff(pan);
        }
        // Queued behind the put, so that the load includes the new item.
        nextFrame.callback({this, &g9_tianping::weigh});
    }

    void putItem(const std::string& item, const Pan& pan) {
        // A pan can show, and so give back, only one of each.
        const Handle<Object> picture = childNamed(pan.items, item);
        if (!picture || picture->active()) return;
        picture->show();
        popIn(picture);
        gameSceneManager::instance->useItem(item);
        save(pan);
    }

    void takeOff(const Pan& pan) {
        // The first in child order goes, not the one laid last.
        if (const Handle<Object> picture = firstShownChild(pan.items)) {
            picture->hide();
            handOver(*this, originFor(picture, pan.origins), picture->name);
        }
        save(pan);
    }

    void save(const Pan& pan) {
        std::string text;
        for (const Object& item : pan.items->children()) {
            if (item.active()) text += item.name + ",";
        }
        SetOtherInfo(pan.saveKey, text);
    }

    void weigh() {
        const int leftNum = loadOf(left);
        const int rightNum = loadOf(right);
        log::info("{},{}", leftNum, rightNum);
        const float tilt = leftNum == rightNum ? 0 : leftNum > rightNum ? tiltDegrees : -tiltDegrees;
        tween::rotate(gan, tilt, tiltSeconds);
        // The pans hang from the beam, so the opposite angle keeps them upright: with 1000 on the
        // left and 700 on the right, the beam turns to 15 and the pans to -15.
        for (const Pan& pan : pans()) tween::rotate(pan.items, -tilt, tiltSeconds);
        // Two empty pans are equal too, but 0 against 0 does not count.
        if (leftNum != rightNum || leftNum == 0 || !GetCanOp()) return;
        isover = true;
        OtherCheck();
    }

    Handle<Object> gan;   ///< The beam, from which the pans hang.
    Handle<Object> left;  ///< A pan has a child for each item.
    Handle<Object> right;
    Handle<Object> leftShows;  ///< Where the pan's items fly from, in the same order.
    Handle<Object> rightShows;
    bool isover = false;
};
SB_COMPONENT(g9_tianping);

}  // namespace sb
