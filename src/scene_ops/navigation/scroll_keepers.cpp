/*
 * Carries the horizontal offset of a wide view over from one visit to the next through the
 * preferences. A keeper makes its key at the start, puts a nonzero stored offset into Content and
 * lets the layers follow; on destruction it writes the offset back under that same key. Clearing
 * the key in between, as giveUp does, holds that write back.
 */
#include "scene_ops/navigation/scroll_keepers.h"

#include "core/game/game_manager.h"
#include "core/save/resets.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace sb {
namespace {

/// A keeper whose key all levels share, with two layers that follow the content: one in step with it, and
/// a nearer one at twice its speed.
class ParallaxKeeper : public ScrollKeeper {
public:
    static void describe(Schema<ParallaxKeeper>& schema) {
        schema.field("store1", &ParallaxKeeper::store1);
        schema.field("store2", &ParallaxKeeper::store2);
        schema.field("layer2_width", &ParallaxKeeper::layer2_width);
        for (int layer = 3; layer <= 6; ++layer) {
            schema.field(fmt::format("store{}", layer), &ParallaxKeeper::unusedStore);
            schema.field(fmt::format("layer{}_width", layer), &ParallaxKeeper::unusedWidth);
        }
    }

    void check(ContentReport& report) const override {
        ScrollKeeper::check(report);
        // OnValueChange writes to store1 untested, whereas store2 may be left out.
        report.require(static_cast<bool>(store1), "needs a store1");
    }

private:
    void OnValueChange() override {
        const float NowPos = Content->position.x;
        store1->position.x = NowPos + layer1_width;
        // With layer2_width 500, content at -100 puts store2 at 800 and content at -110 puts it at
        // 780.
        if (store2) store2->position.x = (layer2_width + NowPos) * 2;
    }

    Handle<Object> store1;
    Handle<Object> store2;
    float layer2_width = 0;
    Handle<Object> unusedStore;
    float unusedWidth = 0;
};

class MoveMap_s5 final : public ParallaxKeeper {
    std::string makeKey() const override { return "s5Position"; }
};

class MoveMap_s6 final : public ParallaxKeeper {
    std::string makeKey() const override { return "s6Position"; }
};

class MoveMap_s16 final : public ParallaxKeeper {
    std::string makeKey() const override { return "s16Position"; }
};

}  // namespace

SB_COMPONENT_BASE(ScrollKeeper);
SB_COMPONENT_BASE(ParallaxKeeper);
SB_COMPONENT(MoveMap);
SB_COMPONENT(MoveMap_s5);
SB_COMPONENT(MoveMap_s6);
SB_COMPONENT(MoveMap_s16);

void ScrollKeeper::describe(Schema<ScrollKeeper>& schema) {
    schema.field("Content", &ScrollKeeper::Content);
    schema.field("layer1_width", &ScrollKeeper::layer1_width);
    schema.field("startPosX", &ScrollKeeper::startPosX);
    schema.method("setPos", &ScrollKeeper::setPos);
    schema.method("OnValueChange", &ScrollKeeper::OnValueChange);
}

void ScrollKeeper::check(ContentReport& report) const {
    report.require(static_cast<bool>(Content), "needs a Content");
}

void ScrollKeeper::giveUp(const std::string& storedUnder) {
    for (ScrollKeeper& keeper : world().stage().getAllBelow<ScrollKeeper>()) {
        if (keeper.key == storedUnder) keeper.key.clear();
    }
}

void ScrollKeeper::onStart() {
    key = makeKey();
    const float stored = prefs().getFloat(key);
    log::info("{}", stored);
    // A stored offset beats the one from scene data: -450 stored over a startPosX of -200 gives
    // -450. With both 0, Content stays where it was placed.
    if (stored != 0) startPosX = stored;
    if (startPosX != 0) setPos(startPosX);
    // setPos moves Content alone, so the layers are placed here, even when nothing was restored.
    OnValueChange();
}

void ScrollKeeper::onDestroy() {
    // The key is empty before onStart has run and after giveUp.
    if (!key.empty() && !reData::runningLevelIsWiped()) prefs().setFloat(key, Content->position.x);
}

std::string MoveMap::keyOf(const std::string& view) {
    // View scene3 in level 2 gives pos_scene3_2.
    return fmt::format("pos_{}_{}", view, GameManager::cur_level);
}

}  // namespace sb
