/*
 * Turns a held pointer into painted strokes. `onPointer` notes that a press began on the page, and
 * `onLateFrame` then paints from the last point to the current one for as long as the pointer is
 * held over it. `InitDraw` has to run first, as there is no picture to paint on before it.
 */
#include "screens/notebook/drawable.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/sprite_renderer.h"
#include "screens/notebook/brush.h"

namespace sb {

SB_COMPONENT_AS(Drawable, "FreeDraw.Drawable");

void Drawable::describe(Schema<Drawable>& schema) {
    schema.field("chazhicishu", &Drawable::chazhicishu);
    schema.field("Pen_Colour", &Drawable::Pen_Colour);
    schema.field("Pen_Width", &Drawable::Pen_Width);
    schema.field("Reset_Canvas_On_Play", &Drawable::Reset_Canvas_On_Play);
    schema.field("Reset_Colour", &Drawable::Reset_Colour);
    schema.method("InitDraw", &Drawable::InitDraw);
    schema.method("ClearDraw", &Drawable::ClearDraw);
    schema.method("ResetCanvas", &Drawable::ClearDraw);
    schema.method("Up1date", &Drawable::onLateFrame);
}

void Drawable::onCreate() {
    if (!instance) instance = this;
    // The page starts hidden, so something else has to show it before it can be drawn on.
    object().hide();
}

// Drops a stroke in progress, so that the page does not join it to the next one when it is enabled
// again.
void Drawable::onDisable() {
    pressBeganOnPage = false;
    previous_drag_position.reset();
}

void Drawable::InitDraw() {
    if (const Handle<SpriteRenderer> shown = get<SpriteRenderer>()) drawable_sprite = shown->sprite;
}

void Drawable::ClearDraw() {
    if (!drawable_sprite) return;
    Pixels& page = drawable_sprite->edit();
    std::fill_n(page.data(), page.count(), Rgba::of(Reset_Colour));
}

void Drawable::ColourPixels(Vec2 centre, int width, Color colour) {
    if (drawable_sprite) Brush{width, Rgba::of(colour)}.dab(drawable_sprite->edit(), centre);
}

void Drawable::onPointer(const PointerEvent&) {
    pressBeganOnPage = true;
    previous_drag_position.reset();
}

void Drawable::onLateFrame() {
    const Vec2 point = input().pointerPosition();
    if (pressBeganOnPage && drawable_sprite && input().hitTest(point) == object()) {
        ChangeColourAtPoint(point);
    } else {
        // Off the page the last point is forgotten but the press is not. A pointer that comes back
        // still held goes on painting from where it re-enters, with no line across the gap.
        previous_drag_position.reset();
    }
    // Last, so that a tap that is over within one frame still leaves its dot.
    if (!input().pointerHeld()) pressBeganOnPage = false;
}

void Drawable::ChangeColourAtPoint(Vec2 worldPoint) {
    Pixels& page = drawable_sprite->edit();
    const Rect area = get<SpriteRenderer>()->area();
    const Vec2 offset = object().toLocal(worldPoint) - area.min;
    // Scales from the sprite's local units to pixels: on a page 400 pixels wide whose area is 4
    // units wide, an offset of 1 gives pixel 100.
    const Vec2 pixel{std::round(offset.x * page.width() / area.size().x),
                     std::round(offset.y * page.height() / area.size().y)};
    log::info("");
    // Without a previous point the stroke starts and ends on the same pixel, which makes a single
    // dab.
    Brush{Pen_Width, Rgba::of(Pen_Colour)}.stroke(page, previous_drag_position.value_or(pixel), pixel,
                                                  chazhicishu);
    previous_drag_position = pixel;
}

}  // namespace sb
