#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"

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
    return Rect::around(rect.centre(), native * std::min(rect.size().x / native.x, rect.size().y / native.y));
}

void Image::draw(DrawList& list, const Affine& place, Color shade) const {
    Rect rect = pictureRect();
    const float part = std::clamp(fill, 0.0f, 1.0f);
    if (part < 1) rect.max.x = mix(rect.min.x, rect.max.x, part);
    if (sprite && sprite->border() != Border{}) return list.nineSlice(sprite, rect, place, shade);
    list.quad(sprite, rect, place, shade, {{0, 0}, {part, 1}});
}

bool Image::covers(Vec2 point) const {
    if (!Graphic::covers(point)) return false;
    if (alphaHitThreshold <= 0 || !sprite) return true;
    const Rect rect = pictureRect();
    const Vec2 offset = point - rect.min;
    return sprite->alphaAt({offset.x / rect.size().x, offset.y / rect.size().y}) >= alphaHitThreshold;
}

SB_COMPONENT(Image);

}  // namespace sb
