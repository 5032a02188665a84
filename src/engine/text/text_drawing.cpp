#include <algorithm>
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace sb {
namespace {

/// How far the baseline lies below the middle of a line, in ems: capitals and ideographs come out centred.
constexpr float baselineDrop = 0.375f;
/// Small letters are painted at this many positions within a pixel, or their spacing would look uneven.
constexpr float positionsInPixel = 3;

/// The scale to paint glyphs for. It has few values, so a text that grows or shrinks reuses its glyphs.
float paintedScale(float scale) {
    return std::clamp(std::exp2(std::ceil(std::log2(scale / 1.2f))), 0.5f, 8.0f);
}

/// The nearest corner of an output pixel.
Vec2 onPixelGrid(Vec2 point, float pixelsPerUnit) {
    const Vec2 topLeft{wholeCanvas.min.x, wholeCanvas.max.y};
    const Vec2 pixels = (point - topLeft) * pixelsPerUnit;
    return topLeft + Vec2{std::round(pixels.x), std::round(pixels.y)} / pixelsPerUnit;
}

}  // namespace

void TextLayout::draw(DrawList& list, const Rect& box, const Affine& place, Color color) const {
    const float scale = std::max(length(place.xAxis), length(place.yAxis));
    if (!(color.a > 0 && scale > 0 && style_.size > 0) || characters_.empty()) return;

    const float pixelsPerEm =
        std::min(style_.size * list.pixelsPerUnit() * paintedScale(scale), GlyphAtlas::largestEm);
    const float pixel = style_.size / pixelsPerEm;  // One pixel of a glyph, in the text's own units.
    const float toOutput = pixel * list.pixelsPerUnit();
    const bool pixelExact =
        distance(place.xAxis * toOutput, {1, 0}) < 1e-4f && distance(place.yAxis * toOutput, {0, 1}) < 1e-4f;
    GlyphAtlas& atlas = fonts().atlas();

    for (int index = 0; index < std::ssize(lines_); ++index) {
        const Line& line = lines_[index];
        const Vec2 start = lineStart(index, box);
        const Vec2 margin{style_.size, style_.size};
        if (place.bounds({start - margin, start + Vec2{line.width, 0} + margin})
                .intersection(list.clip())
                .empty()) {
            continue;
        }
        Affine fromPixels{place.xAxis * pixel, place.yAxis * pixel,
                          place(start - Vec2{0, baselineDrop * style_.size})};
        if (pixelExact) fromPixels.origin = onPixelGrid(fromPixels.origin, list.pixelsPerUnit());

        float pen = 0;
        for (int i = line.first; i < line.end; pen += characters_[i++].advance) {
            const Character& character = characters_[i];
            if (!character.typeface || (character.glyph == 0 && character.advance == 0)) continue;
            const Vec2 at = (Vec2{pen, 0} + character.offset) / pixel;
            const float steps = pixelsPerEm < 48 && character.code < U'\u2e80' ? positionsInPixel : 1;
            const float step = std::round(at.x * steps);
            const Vec2 corner{std::floor(step / steps), std::round(at.y)};
            const auto& glyph = atlas.glyph({character.typeface, character.glyph, pixelsPerEm,
                                             (step - corner.x * steps) / steps, style_.bold});
            if (!glyph.page) continue;
            const Color tint =
                character.color ? character.color->withAlpha(character.color->a * color.a) : color;
            list.quad(glyph.page, {glyph.box.min + corner, glyph.box.max + corner}, fromPixels, tint,
                      glyph.uv);
        }
    }
}

}  // namespace sb
