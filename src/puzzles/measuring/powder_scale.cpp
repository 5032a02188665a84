#include <algorithm>
#include <array>

#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "puzzles/buttons.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

struct Powder {
    std::string_view item;
    Color tint;
    int amount;
};

constexpr std::array<Powder, 4> powderKinds{{{"s1_fmh", {0.7f, 0.25f, 0.25f}, 9},
                                             {"s1_fmhei", {0.1f, 0.1f, 0.1f}, 6},
                                             {"s1_fmhuang", {0.66f, 0.5f, 0.2f}, 9},
                                             {"s1_fmq", {0.42f, 0.6f, 0.7f}, 6}}};
constexpr int weightCount = 4;
constexpr int heapCount = 10;

/// -1 for any other item.
int kindOf(const std::string& item) {
    for (int kind = 0; const Powder& powder : powderKinds) {
        if (powder.item == item) return kind;
        ++kind;
    }
    return -1;
}

/// A scale that exchanges a powder for its measured dose once scoops and weights both come to that dose.
class TianPing final : public baseGuizi {
public:
    static void describe(Schema<TianPing>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("fmgtras", &TianPing::fmgtras);
        schema.entries("fmgtras", &TianPing::fmgtras, Count::exactly(heapCount));
        schema.field("pg", &TianPing::pg);
        schema.field("fmaBtns", &TianPing::fmaBtns);
        schema.entries("fmaBtns", &TianPing::fmaBtns, Count::exactly(weightCount));
        schema.field("fmaBackBtns", &TianPing::fmaBackBtns);
        schema.entries("fmaBackBtns", &TianPing::fmaBackBtns, Count::exactly(weightCount));
        schema.field("item1", &TianPing::item1);
        schema.field("item2", &TianPing::item2);
        schema.field("item3", &TianPing::item3);
        schema.field("item4", &TianPing::item4);
        schema.method("FmClick", &TianPing::FmClick);
        schema.method("FaMaClick", &TianPing::FaMaClick);
        schema.method("FaMaBackClick", &TianPing::FaMaBackClick);
        schema.method("Init", &TianPing::Init);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(static_cast<bool>(pg), "it needs the pointer pg");
    }

    /// Adds a scoop of the selected powder.
    void FmClick() {
        const std::string item = selectedItem();
        const int kind = kindOf(item);
        if (kind < 0 || (!selFmName.empty() && item != selFmName)) return;
        if (selFmName.empty()) {
            for (const Object& heap : fmgtras) heap.get<Graphic>()->color = powderKinds[kind].tint;
            selFmName = item;
            log::info("{}", selFmName);
        }
        showOnly(fmgtras, std::min(++p1g, heapCount) - 1);
        weigh();
    }

    // The weights count from 1.
    void FaMaClick(int weight) { moveWeight(weight, true); }
    void FaMaBackClick(int weight) { moveWeight(weight, false); }

    void Init() {
        selFmName.clear();
        if (p1g > 0) showOnly(fmgtras, -1);
        p1g = p2g = 0;
        for (Object& weight : fmaBtns) weight.show();
        showOnly(fmaBackBtns, -1);
        turnPointer();
    }

private:
    void onEnable() override { Init(); }

    void moveWeight(int weight, bool ontoPan) {
        Object& onPan = fmaBackBtns[weight - 1];
        if (onPan.active() == ontoPan) return;
        onPan.setActive(ontoPan);
        fmaBtns[weight - 1]->setActive(!ontoPan);
        const int units = std::min(weight, 3);
        p2g += ontoPan ? units : -units;
        weigh();
    }

    // A degree a gram would be too little to see; past ten grams the needle is against its stop.
    void turnPointer() {
        constexpr int degreesPerGram = 4;
        tween::rotate(pg, static_cast<float>(degreesPerGram * std::clamp(p1g - p2g, -10, 10)), 0.5f);
    }

    void weigh() {
        audioManager::playButtonSound();
        turnPointer();
        const int kind = kindOf(selFmName);
        if (kind < 0 || p1g != powderKinds[kind].amount || p2g != p1g) return;
        gameSceneManager::instance->getItem(List<Handle<Object>>{item1, item2, item3, item4}[kind],
                                            selFmName + "1", 1);
        gameSceneManager::instance->useItem(selFmName);
        Init();
    }

    List<Handle<Object>> fmgtras;               ///< The heap of one scoop, of two and so on.
    Handle<Object> pg;                          ///< The pointer.
    List<Handle<Object>> fmaBtns;               ///< The weights off the pan.
    List<Handle<Object>> fmaBackBtns;           ///< The same on it.
    Handle<Object> item1, item2, item3, item4;  ///< Where each dose flies from.
    std::string selFmName;                      ///< The powder on the pan.
    int p1g = 0;                                ///< Scoops.
    int p2g = 0;                                ///< Units of weight.
};

}  // namespace

SB_COMPONENT(TianPing);

}  // namespace sb
