/*
 * Turns pairs of taps into swaps. The click remembers the first node and, at a tap on a second
 * one, calls the behaviours that hooked themselves in when they were created. One behaviour
 * exchanges the sprites themselves, the other exchanges positions in per-node sprite lists.
 */
#include "minigames/framework/swaps.h"

#include <utility>

namespace sb {

void MiniGameSwapClick::check(ContentReport& report) const {
    MiniGameNodeClick::check(report);
    report.require(static_cast<bool>(get<MiniGameSwapBehavior>()), "needs a swap behaviour on its object");
}

Task MiniGameSwapClick::NodeClick(Handle<Object> clickedGO) {
    if (!selectedGO) {
        selectedGO = clickedGO;
        co_return;
    }
    // The pick is cleared before the swap is awaited, so the next tap starts a new pair.
    const Handle<Object> picked = std::exchange(selectedGO, {});
    if (picked == clickedGO) co_return;
    if (SwapBehavior.empty()) fail("there is no swap behaviour");
    // The wait covers just the last of what `begin` returns; the check above rules out a call
    // without hooks.
    co_await SwapBehavior.begin(clickedGO, picked).back();
}

// An override must call this, or its `Swap` is never hooked in.
void MiniGameSwapBehavior::onCreate() {
    swapClick().SwapBehavior.add(this, &MiniGameSwapBehavior::Swap);
}

/// Exchanges the two nodes' sprites.
class MiniGameNormalSwapBehavior final : public MiniGameSwapBehavior {
public:
    Task Swap(Handle<Object> go1, Handle<Object> go2) override {
        std::swap(spriteOf(go1), spriteOf(go2));
        co_return;
    }
};

/// The symbols as one node draws them, in the order that all nodes share.
struct SeperateSprites {
    List<SpriteRef> sprites;

    static void describe(RecordSchema<SeperateSprites>& schema) {
        schema.field("sprites", &SeperateSprites::sprites);
    }
};

/// Exchanges the two nodes' symbols, where each node draws the symbols in its own way.
class MiniGameIndexSwapBehavior final : public MiniGameSwapBehavior {
public:
    static void describe(Schema<MiniGameIndexSwapBehavior>& schema) {
        schema.field("nodeSprites", &MiniGameIndexSwapBehavior::nodeSprites);
    }

    void check(ContentReport& report) const override {
        MiniGameSwapBehavior::check(report);
        checkOneEach(report, "nodeSprites", nodeSprites.size());
    }

    Task Swap(Handle<Object> go1, Handle<Object> go2) override {
        // Both sprites are looked up before either node changes, because `symbolOf` reads what a
        // node shows now. If `go1` shows its sprite 2 and `go2` its sprite 0, `go1` gets entry 0
        // of its own list and `go2` entry 2 of its own.
        const SpriteRef first = SpritesDic.at(go1)[symbolOf(go2)];
        const SpriteRef second = SpritesDic.at(go2)[symbolOf(go1)];
        spriteOf(go1) = first;
        spriteOf(go2) = second;
        co_return;
    }

private:
    void onCreate() override {
        MiniGameSwapBehavior::onCreate();
        // Lists and nodes are paired by position, so reordering the controller's nodes means
        // reordering `nodeSprites` too.
        for (int i = 0; i < nodeSprites.size(); ++i)
            SpritesDic.set(controller().Nodes[i], nodeSprites[i].sprites);
    }

    int symbolOf(const Object& node) const { return SpritesDic.at(node).indexOf(spriteOf(node)); }

    List<SeperateSprites> nodeSprites;
    NodeTable<List<SpriteRef>> SpritesDic;
};

SB_COMPONENT(MiniGameSwapClick);
SB_COMPONENT(MiniGameNormalSwapBehavior);
SB_COMPONENT(MiniGameIndexSwapBehavior);

}  // namespace sb
