/*
 * Draws a sprite over the area of its object and ranks it by layer name and then number, ahead of
 * its place in the tree.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/graphics/draw_list.h"

namespace sb {

void SpriteRenderer::describe(Schema<SpriteRenderer>& schema) {
    schema.field("sprite", &SpriteRenderer::sprite);
    schema.field("sortingLayer", &SpriteRenderer::sortingLayer);
    schema.field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SpriteRenderer::draw(DrawList& list, const Affine& place, Color shade) const {
    if (sprite) list.nineSlice(sprite, area(), place, shade);
}

Rect SpriteRenderer::area() const {
    if (!sprite || object().size != Vec2{}) return object().rect();
    // The pivot stays at the origin: a 40 by 60 sprite with pivot (0.5, 0) reaches from (-20, 0)
    // to (20, 60).
    const Vec2 corner = -object().pivot * sprite->size();
    return {corner, corner + sprite->size()};
}

Graphic::Rank SpriteRenderer::rank() const {
    return {sortingLayer == "Background" ? -1 : sortingLayer == "Foreground" ? 1 : 0, sortingOrder};
}

void SpriteRenderer::check(ContentReport& report) const {
    // `rank` puts unknown names in band 0 as well, so only "Default" is right there.
    report.require(rank().band != 0 || sortingLayer == "Default",
                   fmt::format("there is no sorting layer \"{}\"", sortingLayer));
}

SB_COMPONENT(SpriteRenderer);

}  // namespace sb
