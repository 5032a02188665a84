#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "minigames/framework/families.h"

namespace sb {
namespace {

constexpr const char* activationName = "Activation";

void setAlpha(const Object& overlay, float alpha) {
    tween::fade(imageOf(overlay), alpha, 0);
}

}  // namespace

/// Switches the tapped node's child "Activation" on and off; a node without one gets an opaque copy of
/// itself.
class MiniGameSwitchAcitivationClick final : public MiniGameNodeClick {
public:
    Task NodeClick(Handle<Object> clickedGO) override {
        if (const Handle<Object> overlay = clickedGO->find(activationName)) {
            overlay->setActive(!overlay->active());
        } else {
            setAlpha(addCopyAsChild(clickedGO, activationName, {}), 1);
        }
        co_return;
    }
};

/// Holds when just the right nodes have their "Activation" switched on.
class MiniGameActivationCompletionCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameActivationCompletionCheck>& schema) {
        schema.field("Activations", &MiniGameActivationCompletionCheck::Activations);
    }

    void check(ContentReport& report) const override {
        checkOneEach(report, "Activations", Activations.size());
    }

    bool Check(const MiniGameController& game) const override {
        return Activations == readEach(game.Nodes, [](const Object& node) {
                   const Handle<Object> overlay = node.find(activationName);
                   return overlay && overlay->active();
               });
    }

private:
    List<bool> Activations;
};

/// Marks the tapped node with its child "Focus"; the next tap, on any node, only takes the mark away.
class MiniGameFocusClick final : public MiniGameNodeClick {
public:
    static void describe(Schema<MiniGameFocusClick>& schema) {
        schema.field("focusSprites", &MiniGameFocusClick::focusSprites);
        schema.field("useSeparateFocusSprite", &MiniGameFocusClick::useSeparateFocusSprite);
    }

    Task NodeClick(Handle<Object> clickedGO) override {
        if (focus) {
            setAlpha(std::exchange(focus, {}), 0);
        } else {
            focus = overlayOf(clickedGO);
            setAlpha(focus, 1);
        }
        co_return;
    }

private:
    Handle<Object> overlayOf(Object& node) const {
        if (const Handle<Object> overlay = node.find("Focus")) return overlay;
        const SpriteRef& sprite = focusSprites[useSeparateFocusSprite ? controller().Nodes.indexOf(node) : 0];
        Image& image = node.addChild("Focus").add<Image>();
        image.sprite = sprite;
        image.setNativeSize();
        return image.object();
    }

    List<SpriteRef> focusSprites;
    bool useSeparateFocusSprite = false;  ///< One sprite for each node; otherwise the first for all.
    Handle<Object> focus;
};

SB_COMPONENT(MiniGameSwitchAcitivationClick);
SB_COMPONENT(MiniGameActivationCompletionCheck);
SB_COMPONENT(MiniGameFocusClick);

}  // namespace sb
