// Components that change how other things are drawn.

#include "engine/ui/screen_pass.h"
#include "engine/ui/sprite_renderer.h"

namespace sb {
namespace {

/// Sets where its sprite is sorted.
class RenderSort final : public Component {
public:
    static void describe(Schema<RenderSort>& schema) {
        schema.field("sortName", &RenderSort::sortName);
        schema.field("sortId", &RenderSort::sortId);
        schema.child(".", &RenderSort::renderer);
    }

private:
    void onStart() override {
        renderer->sortingLayer = sortName;
        renderer->sortingOrder = sortId;
    }

    std::string sortName = "Default";
    int sortId = 0;
    Handle<SpriteRenderer> renderer;
};

/// Passes all that lies behind it through a material.
class CqShaderCs final : public ScreenPass {
public:
    static void describe(Schema<CqShaderCs>& schema) { schema.field("mat", &CqShaderCs::material); }
};

}  // namespace

SB_COMPONENT(RenderSort);
SB_COMPONENT(CqShaderCs);

}  // namespace sb
