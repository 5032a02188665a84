#pragma once

#include "engine/scene/action.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace sb {

/// A control that darkens while it is pressed and acts on a click.
class Button : public Component, public PointerHandler {
public:
    static void describe(Schema<Button>& schema);

    List<Action> onClick;      ///< From scene data; they come first.
    Signal<> clicked;          ///< From code.
    bool interactable = true;  ///< Without it the button is dimmed and still swallows taps.
    bool pressTint = true;
    Handle<Graphic> target;  ///< What is tinted; by default the object's own graphic.

    /// Acts as on a click, interactable or not.
    void click();

    bool handles(Pointer kind) const override;
    void onPointer(const PointerEvent& event) override;

private:
    void onLateFrame() override;
    void onDisable() override;
    void shade(Color tint);

    bool pressed_ = false;
    Color tint_;
};

}  // namespace sb
