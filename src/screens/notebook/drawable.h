#pragma once

#include <optional>

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace sb {

/// Paints the pointer's strokes into the picture of its object's `SpriteRenderer`, wherever that is the
/// frontmost thing to catch taps. Scene data calls it "FreeDraw.Drawable".
class Drawable final : public Component, public PointerHandler {
public:
    /// The first that was created.
    static inline Handle<Drawable> instance;

    static void describe(Schema<Drawable>& schema);

    Color Pen_Colour{1, 0, 0, 1};
    int Pen_Width = 1;               ///< Half the side of the square nib.
    Color Reset_Colour{0, 0, 0, 0};  ///< Of a cleared page, and so of the eraser.

    /// Takes the picture that the object shows now as the one to paint on.
    void InitDraw();
    void ClearDraw();
    /// A square around a pixel, counted from the bottom left.
    void ColourPixels(Vec2 centre, int width, Color colour);

    bool handles(Pointer kind) const override { return kind == Pointer::Down; }
    void onPointer(const PointerEvent& event) override;

private:
    void onCreate() override;
    void onLateFrame() override;
    void onDisable() override;

    void ChangeColourAtPoint(Vec2 worldPoint);

    float chazhicishu = 1;             ///< Pixels between the dabs of a stroke.
    bool Reset_Canvas_On_Play = true;  ///< Has no effect.
    SpriteRef drawable_sprite;
    std::optional<Vec2> previous_drag_position;
    bool pressBeganOnPage = false;
};

}  // namespace sb
