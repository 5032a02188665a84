#include "engine/ui/image.h"
#include "minigames/framework/families.h"

namespace sb {

/// A member of some family that gives fixed sprites to fixed objects.
template <class Family>
class SpriteSetter : public Family {
public:
    template <class Class>
    static void describe(Schema<Class>& schema) {
        schema.field("sprites", &SpriteSetter::sprites);
        schema.field("Gos", &SpriteSetter::Gos);
    }

    void check(ContentReport& report) const override {
        Family::check(report);
        report.require(Gos.size() >= sprites.size(), "has fewer Gos than sprites");
    }

protected:
    Task setSprites() {
        for (int i = 0; i < sprites.size(); ++i) spriteOf(Gos[i]) = sprites[i];
        co_return;
    }

private:
    List<SpriteRef> sprites;
    List<Handle<Object>> Gos;
};

/// Sets the same sprites whichever node is tapped.
class MiniGameSetSpritesClick final : public SpriteSetter<MiniGameNodeClick> {
public:
    Task NodeClick(Handle<Object>) override { return setSprites(); }
};

/// Sets sprites on completion.
class MiniGameCompleteSetSprites final : public SpriteSetter<MiniGameCompleteAction> {
public:
    Task OnComplete() override { return setSprites(); }
};

/// Lets taps pass through the clear parts of the nodes' pictures.
class MiniGameAlphaHitTestMinimumThresholdSetUp final : public MiniGameSetUp {
public:
    static void describe(Schema<MiniGameAlphaHitTestMinimumThresholdSetUp>& schema) {
        schema.field("alphaHitTestMinimumThreshold",
                     &MiniGameAlphaHitTestMinimumThresholdSetUp::alphaHitTestMinimumThreshold);
    }

    void SetUp() override {
        for (const Object& node : controller().Nodes)
            imageOf(node).alphaHitThreshold = alphaHitTestMinimumThreshold;
    }

private:
    float alphaHitTestMinimumThreshold = 0;
};

SB_COMPONENT(MiniGameSetSpritesClick);
SB_COMPONENT(MiniGameCompleteSetSprites);
SB_COMPONENT(MiniGameAlphaHitTestMinimumThresholdSetUp);

}  // namespace sb
