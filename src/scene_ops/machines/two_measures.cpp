// Two measures of 5 and 9 that are filled, emptied and poured into each other. They keep their item names
// whatever they hold; each amount is a saved text under that name.

#include <algorithm>

#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/items/result_objects.h"
#include "scene_ops/machines/measuring_glass.h"
#include "scene_ops/put/put_operation.h"

namespace sb {
namespace {

constexpr struct {
    const char* item;
    int capacity;
} measures[] = {{"g2_s1_lianbei1", 5}, {"g2_s1_lianbei2", 9}};

int measureOf(const std::string& item) {
    return item == measures[0].item ? 0 : 1;
}

}  // namespace

/// Brings the selected measure to a fixed amount, and opens the object that belongs to that measure.
class MeasureSetter : public PutOperation {
public:
    static void describe(Schema<MeasureSetter>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("what each measure holds");
        schema.field("GetItem1", &MeasureSetter::GetItem1);
        schema.field("GetItem2", &MeasureSetter::GetItem2);
        schema.field("showOverOBJ", &MeasureSetter::showOverOBJ);
    }

protected:
    explicit MeasureSetter(bool fills)
        : PutOperation(
              {.pictures = false, .recorded = false, .spendsBeforeLanding = true, .waitAfterFlight = 0}),
          fills(fills) {}

private:
    std::string target(int measure) const { return std::to_string(fills ? measures[measure].capacity : 0); }

    bool mayPut(const std::string& item) override {
        return GetOtherInfo(measures[measureOf(item)].item, "0") != target(measureOf(item));
    }
    void onPut(const std::string& item) override {
        SetOtherInfo(measures[measureOf(item)].item, target(measureOf(item)));
    }
    void complete(const std::string& item) override {
        setFirst(完成后要打开的物体列表, measureOf(item) == 0 ? GetItem1 : GetItem2);
        onOpen();
    }

    const bool fills;
    Handle<Object> GetItem1;
    Handle<Object> GetItem2;
    Handle<Object> showOverOBJ;  ///< Has no effect.
};
SB_COMPONENT_BASE(MeasureSetter);

/// Fills a measure to the brim.
class putItem_op_g2_s1_guizi4 final : public MeasureSetter {
public:
    putItem_op_g2_s1_guizi4() : MeasureSetter(true) {}
};
SB_COMPONENT(putItem_op_g2_s1_guizi4);

/// Empties a measure.
class putItem_op_g2_s1_guizi4_1 final : public MeasureSetter {
public:
    putItem_op_g2_s1_guizi4_1() : MeasureSetter(false) {}
};
SB_COMPONENT(putItem_op_g2_s1_guizi4_1);

/// The stand that holds one measure while the other is poured into it.
class g2_s1_guizi4_lb final : public baseGuizi {
public:
    static void describe(Schema<g2_s1_guizi4_lb>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("which measure stands on the scale");
        schema.field("lianbeis", &g2_s1_guizi4_lb::lianbeis);
        schema.field("shuiWeis", &g2_s1_guizi4_lb::shuiWeis);
        schema.field("anim1", &g2_s1_guizi4_lb::anim1);
        schema.field("anim2", &g2_s1_guizi4_lb::anim2);
        schema.field("putClick", &g2_s1_guizi4_lb::putClick);
        schema.field("GetClick", &g2_s1_guizi4_lb::GetClick);
        schema.field("pushWaterClick", &g2_s1_guizi4_lb::pushWaterClick);
        schema.field("item1", &g2_s1_guizi4_lb::item1);
        schema.field("item2", &g2_s1_guizi4_lb::item2);
        schema.method("updataShuiWei", &g2_s1_guizi4_lb::updataShuiWei);
        schema.method("GetLBShuiWei", &g2_s1_guizi4_lb::GetLBShuiWei);
        schema.method("hasLB", &g2_s1_guizi4_lb::hasLB);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(isWhole(), incomplete);
    }

    /// The level on show, counted from 0; -1 for an empty measure or none.
    int GetLBShuiWei() {
        const auto level = opIndex == nothing ? Handle<Object>() : firstShownChild(shuiWeis[opIndex]);
        return level ? level->siblingIndex() : nothing;
    }
    /// Whether the stand looks free.
    bool hasLB() { return !lianbeis[0]->active() && !lianbeis[1]->active(); }

private:
    static constexpr const char* standingKey = "g2_s1_lianbei_opIndex";
    static constexpr const char* incomplete =
        "the stand needs putClick, GetClick, two lianbeis, and shuiWeis of 5 and 9 children";
    static constexpr int nothing = -1;

    bool isWhole() const {
        const auto has = [&](int i) {
            return lianbeis.hasIndex(i) && lianbeis[i] && shuiWeis.hasIndex(i) && shuiWeis[i] &&
                   shuiWeis[i]->childCount() == measures[i].capacity;
        };
        return putClick && GetClick && has(0) && has(1);
    }

    void onStart() override {
        if (!isWhole()) return log::error("{}: {}", path(), incomplete);
        NewEventInterface::AddOnEvent(putClick, {this, &g2_s1_guizi4_lb::useSelected});
        NewEventInterface::AddOnEvent(GetClick, {this, &g2_s1_guizi4_lb::takeBack});
        if (pushWaterClick) NewEventInterface::AddOnEvent(pushWaterClick, {this, [] {}});
        opIndex = List<std::string>{"0", "1"}.indexOf(GetOtherInfo(standingKey, "-1"));
        log::info("{}", opIndex);
        updataShuiWei();
    }

    void updataShuiWei() {
        for (int i = 0; i < 2; ++i) {
            for (Object& part : {lianbeis[i], shuiWeis[i]}) {
                for (Object& child : part.children()) child.hide();
                part.setActive(i == opIndex);
            }
        }
        GetClick->setActive(opIndex != nothing);
        if (opIndex != nothing && amount(opIndex) > 0) shuiWeis[opIndex]->child(amount(opIndex) - 1).show();
    }

    void useSelected() {
        const std::string item = selectedItem();
        if (item.empty() || !contains("g2_s1_lianbei1,g2_s1_lianbei2", item)) return;
        if (opIndex == nothing) return putItem(item);
        if (measureOf(item) != opIndex) changeWater();
    }

    void putItem(const std::string& item) {
        audioManager::playButtonSound();
        flyIconTo(putClick, {this, &g2_s1_guizi4_lb::updataShuiWei});
        stand(measureOf(item));
        gameSceneManager::instance->useItem(item);
    }

    void changeWater() {
        const int other = 1 - opIndex;
        const int capacity = measures[opIndex].capacity;
        if (GetLBShuiWei() == capacity - 1 || amount(other) == 0) return;
        const int total = amount(0) + amount(1);
        const int kept = std::min(total, capacity);
        GetClick->hide();
        Util::SetActive(anim1, true);
        timerManager::addTimer(1, {this, &g2_s1_guizi4_lb::updataShuiWei});
        SetOtherInfo(measures[opIndex].item, std::to_string(kept));
        SetOtherInfo(measures[other].item, std::to_string(total - kept));
    }

    void takeBack() {
        if (opIndex == nothing) return;
        giveBack(opIndex == 0 ? item1 : item2, measures[opIndex].item);
        stand(nothing);
        updataShuiWei();
    }

    void stand(int measure) {
        opIndex = measure;
        SetOtherInfo(standingKey, std::to_string(measure));
    }

    int amount(int measure) const {
        return savedAmount(GetOtherInfo(measures[measure].item, "0"), measures[measure].capacity);
    }

    List<Handle<Object>> lianbeis;  ///< Each measure as it stands here.
    List<Handle<Object>> shuiWeis;  ///< For each, a child for every level from 1 up.
    Handle<Object> anim1;           ///< Shown at a pour; it must hide itself.
    Handle<Object> anim2;           ///< Has no effect.
    Handle<Object> putClick;        ///< Takes a measure, and then what is poured into it.
    Handle<Object> GetClick;        ///< Gives the measure back.
    Handle<Object> pushWaterClick;  ///< Swallows taps.
    Handle<Object> item1, item2;    ///< What flies back to the bar.
    int opIndex = nothing;          ///< The measure on the stand.
};
SB_COMPONENT(g2_s1_guizi4_lb);

}  // namespace sb
