/*
 * Draws a line of text by placing one quad per character at a pen that moves right by each
 * `advance`.
 */
#include "engine/ui/bitmap_text.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/graphics/draw_list.h"

namespace sb {

void BitmapText::describe(Schema<BitmapText>& schema) {
    schema.field("font", &BitmapText::font);
    schema.field("text", &BitmapText::text);
}

void BitmapText::draw(DrawList& list, const Affine& place, Color shade) const {
    if (!font) return;
    Vec2 pen = area().min;
    for (const char32_t code : decodeUtf8(text)) {
        const auto found =
            std::ranges::find(font->characters, static_cast<int>(code), &BitmapFont::Character::index);
        if (found == font->characters.end()) continue;
        // The names bind by position, so they must follow the order of the members of `Character`.
        const auto& [index, uv, uvSize, vertices, advance] = *found;
        // A `uv` of (0.25, 0.75) with a size of (0.125, -0.25) gives the corners (0.25, 0.5) and
        // (0.375, 0.75).
        list.quad(font->sprite, {pen + vertices.min, pen + vertices.max}, place, shade,
                  {{uv.x, uv.y + uvSize.y}, {uv.x + uvSize.x, uv.y}});
        pen.x += advance;
    }
}

SB_COMPONENT(BitmapFont);
SB_COMPONENT(BitmapText);

}  // namespace sb
