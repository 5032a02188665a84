/*
 * Pointer events set a pressed flag or run a click, and once a frame the resulting state becomes a
 * tint on the graphic. Disabling takes the tint off again, since no late frame would do it.
 */
#include "engine/ui/button.h"

#include "engine/ui/input.h"

namespace sb {

void Button::describe(Schema<Button>& schema) {
    schema.field("onClick", &Button::onClick);
    schema.field("interactable", &Button::interactable);
    schema.field("pressTint", &Button::pressTint);
    schema.field("target", &Button::target);
}

void Button::click() {
    perform(onClick);
    clicked();
}

bool Button::handles(Pointer kind) const {
    return kind == Pointer::Click || kind == Pointer::Down || kind == Pointer::Up;
}

void Button::onPointer(const PointerEvent& event) {
    // An `Up` or `Click` clears the flag as well.
    pressed_ = event.kind == Pointer::Down;
    if (event.kind == Pointer::Click && interactable) click();
}

void Button::onLateFrame() {
    constexpr Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    constexpr Color dimmedTint{0.78f, 0.78f, 0.78f, 0.5f};
    // No release is heard while a scene loads.
    pressed_ = pressed_ && input().pointerHeld();
    // The first match wins, so a button that cannot be used looks dimmed even while it is held.
    shade(!pressTint ? Color::white : !interactable ? dimmedTint : pressed_ ? pressedTint : Color::white);
}

void Button::onDisable() {
    pressed_ = false;
    shade(Color::white);
}

void Button::shade(Color tint) {
    // The graphic is written to only when the tint changes.
    if (tint == tint_) return;
    tint_ = tint;
    if (const Handle<Graphic> graphic = target ? target : get<Graphic>()) graphic->tint = tint;
}

SB_COMPONENT(Button);

}  // namespace sb
