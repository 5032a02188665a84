/*
 * Steps the pressed ring and those after it, then compares all the steps with the answer. The list
 * start_values is the live state, and each angle is derived from it. Ring 0 moves only by its own
 * button while ring 3 moves with every press, so the rings can be settled from the first to the
 * last.
 */
#include "core/sound/audio_manager.h"
#include "engine/tween/tween.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Four rings. Pressing one turns it and every ring after it.
class g7_s1_10_xiaoyouxi final : public baseGuizi {
public:
    static void describe(Schema<g7_s1_10_xiaoyouxi>& schema) {
        using Rings = g7_s1_10_xiaoyouxi;
        schema.field("btns", &Rings::btns);
        schema.field("start_values", &Rings::start_values);
        schema.field("ans_values", &Rings::ans_values);
        schema.field("dushu", &Rings::dushu);
        schema.method("roatTr", &Rings::roatTr);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(
            btns.size() == ringCount && start_values.size() == ringCount && ans_values.size() == ringCount,
            "needs four rings, each with a start and an answer");
        // The wrap in roatTr tests only for -360 and below, so with a positive step the count
        // would grow without end.
        report.require(dushu < 0, "dushu must be negative, or the rings never come round");
    }

private:
    static constexpr int ringCount = 4;
    static constexpr float turnSeconds = 0.2f;

    float angleOfRing(int ring) const { return dushu * static_cast<float>(start_values[ring]); }

    void onStart() override {
        bindQuietly(btns, {this, &g7_s1_10_xiaoyouxi::Click});
        for (int i = 0; i < btns.size(); ++i) btns[i]->angle = angleOfRing(i);
        if (isPending()) onOpen();
    }

    void Click(int pressed) {
        if (isOver) return;
        audioManager::playButtonSound();
        // Pressing ring 2 steps rings 2 and 3 and leaves 0 and 1 alone.
        for (int ring = pressed; ring < ringCount; ++ring) roatTr(ring);
        if (start_values != ans_values || !GetCanOp()) return;
        isOver = true;
        // The wait matches the length of the turn, so the last ring comes to rest before the
        // puzzle opens. The flag set above blocks presses meanwhile.
        completeAfter(turnSeconds, {this, &baseGuizi::onOpen});
    }

    void roatTr(int ring) {
        ++start_values[ring];
        // With a dushu of -90 the steps run 0, 1, 2, 3, and the fourth press reaches -360 and
        // returns to 0. An answer has to lie within that range to be reachable.
        if (angleOfRing(ring) <= -360) start_values[ring] = 0;
        tween::rotate(btns[ring], angleOfRing(ring), turnSeconds);
    }

    List<Handle<Object>> btns;
    List<int> start_values;  ///< Each ring's step: at the start, and from then on.
    List<int> ans_values;
    float dushu = 0;  ///< Degrees a step.
    bool isOver = false;
};

}  // namespace

SB_COMPONENT(g7_s1_10_xiaoyouxi);

}  // namespace sb
