/*
 * Draws a sprite or plain colour into a rectangle worked out from the object's, with the copies of
 * its effects beneath, and decides which taps land on it. Drawing and the alpha test start from
 * the same `pictureRect`, so they agree on where the picture lies.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/ui/image_effects.h"

namespace sb {

void Image::describe(Schema<Image>& schema) {
    schema.field("sprite", &Image::sprite);
    schema.field("alphaHitThreshold", &Image::alphaHitThreshold);
    schema.field("preserveAspect", &Image::preserveAspect);
    schema.field("fill", &Image::fill);
}

void Image::setNativeSize() {
    if (sprite) object().size = sprite->size();
}

Rect Image::pictureRect() const {
    const Rect rect = object().rect();
    if (!preserveAspect || !sprite) return rect;
    const Vec2 native = sprite->size();
    // The smaller scale lets the whole picture fit: 100 by 100 in a 300 by 200 rectangle is scaled
    // by 2 and centred.
    return Rect::around(rect.centre(), native * std::min(rect.size().x / native.x, rect.size().y / native.y));
}

void Image::draw(DrawList& list, const Affine& place, Color shade) const {
    Rect rect = pictureRect();
    const float part = std::clamp(fill, 0.0f, 1.0f);
    if (part < 1) rect.max.x = mix(rect.min.x, rect.max.x, part);
    const auto drawShifted = [&](Vec2 offset, Color colour) {
        const Rect shifted{rect.min + offset, rect.max + offset};
        if (sprite && sprite->border() != Border{}) return list.nineSlice(sprite, shifted, place, colour);
        // The texture is cut by the same part as the rectangle, so a partial fill crops the
        // picture instead of squeezing it.
        list.quad(sprite, shifted, place, colour, {{0, 0}, {part, 1}});
    };

    for (const auto& component : object().ownedComponents()) {
        if (component->role() != Role::None || !component->enabled()) continue;
        const auto* effect = dynamic_cast<const ImageEffect*>(component.get());
        if (!effect) continue;
        Color colour = effect->color;
        // Only the alpha of the shade is used, so effects fade with the picture but keep their own
        // colour.
        colour.a *= shade.a;
        list.setSilhouette(true);
        for (const Vec2 offset : effect->offsets()) drawShifted(offset, colour);
        list.setSilhouette(false);
    }
    drawShifted({}, shade);
}

bool Image::covers(Vec2 point) const {
    if (!Graphic::covers(point)) return false;
    // Without a threshold the margins left by `preserveAspect` catch taps too.
    if (alphaHitThreshold <= 0 || !sprite) return true;
    const Rect rect = pictureRect();
    const Vec2 offset = point - rect.min;
    return sprite->alphaAt({offset.x / rect.size().x, offset.y / rect.size().y}) >= alphaHitThreshold;
}

SB_COMPONENT(Image);

}  // namespace sb
