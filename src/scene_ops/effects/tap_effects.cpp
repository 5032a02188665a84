// What a tap looks like, and taps that the game makes itself.

#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/sprite_renderer.h"
#include "scene_ops/closeups/tap_to_open.h"

namespace sb {
namespace {

/// Leaves a ripple wherever the pointer is released.
class sc_clickEffivt final : public Component {
    void onStart() override { root = world().find("Canvas_ui"); }
    void onFrame() override {
        if (!input().pointerWentUp()) return;
        const Handle<Object> ripple = templates().instantiate("Prefabs/public/clickEffect", root);
        if (ripple) ripple->position = root->toLocal(input().pointerPosition());
    }

    Handle<Object> root;
};

/// A ripple, which is gone after half a second.
class clickEffect final : public Component {
    void onStart() override { object().destroyAfter(0.5f); }
};

/// Bobs on the spot for ever, to ask for a tap.
class Office_btnJump final : public Component {
    void onStart() override {
        tween::jump(object(), object().position, 5, 1, 1.2f).loops(Tween::forever, Loop::Yoyo);
    }
};

enum class BTN_TYPE { 普通点击, 颜色改变, 贴图改变 };

List<std::string> enumNames(BTN_TYPE) {
    return {"普通点击", "颜色改变", "贴图改变"};
}

/// Gives a sprite a pressed look: none, a tint or another picture.
class BoxButton final : public Component, public PointerHandler {
public:
    static void describe(Schema<BoxButton>& schema) {
        schema.field("name", &BoxButton::name);
        schema.field("btnType", &BoxButton::btnType);
        schema.field("trs", &BoxButton::trs);
        schema.field("clickedSprite", &BoxButton::clickedSprite);
        schema.field("color", &BoxButton::color);
        schema.child(".", &BoxButton::render);
    }

    bool handles(Pointer kind) const override { return kind == Pointer::Down || kind == Pointer::Up; }
    void onPointer(const PointerEvent& event) override { showPressed(event.kind == Pointer::Down); }

private:
    void onStart() override { defauleSprite = render->sprite; }
    void onDisable() override {
        if (pressed) showPressed(false);
    }

    void showPressed(bool down) {
        pressed = down;
        if (btnType == BTN_TYPE::颜色改变) render->color = down ? color : Color::white;
        if (btnType == BTN_TYPE::贴图改变) render->sprite = down ? clickedSprite : defauleSprite;
    }

    BTN_TYPE btnType = BTN_TYPE::普通点击;
    SpriteRef clickedSprite;
    Color color = (Color::white * (200 / 255.0f)).withAlpha(1);
    // These two have no effect.
    std::string name = "ButtonSprite";
    List<Handle<Object>> trs;

    Handle<SpriteRenderer> render;
    SpriteRef defauleSprite;
    bool pressed = false;
};

/// Shows a button and, after a delay, clicks it.
class AutoClick final : public Component {
public:
    static void describe(Schema<AutoClick>& schema) {
        schema.field("clickDelay", &AutoClick::clickDelay);
        schema.field("clickButton", &AutoClick::clickButton);
        schema.field("fireOnEnable", &AutoClick::fireOnEnable);
        schema.method("Close", &AutoClick::Close);
    }

private:
    void onEnable() override {
        if (fireOnEnable) Close();
    }

    Task Close() {
        clickButton->show();
        co_await milliseconds(clickDelay);
        if (clickButton) input().send(clickButton, Pointer::Click);
    }

    int clickDelay = 0;  ///< In milliseconds.
    Handle<Object> clickButton;
    bool fireOnEnable = false;
};

/// Taps an `open_guizi` for the player.
class callCliclOp final : public Component {
public:
    static void describe(Schema<callCliclOp>& schema) { schema.field("go", &callCliclOp::go); }

private:
    void onStart() override { go->Click(go->find("click")); }

    Handle<open_guizi> go;
};

}  // namespace

SB_COMPONENT(sc_clickEffivt);
SB_COMPONENT(clickEffect);
SB_COMPONENT(Office_btnJump);
SB_COMPONENT(BoxButton);
SB_COMPONENT(AutoClick);
SB_COMPONENT(callCliclOp);

}  // namespace sb
