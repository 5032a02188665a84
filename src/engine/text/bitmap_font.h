#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/list.h"

namespace sb {

/// What a font description in the BMFont text format says of its glyphs, in pixels with y down.
struct BitmapFontDescription {
    struct Glyph {
        int index = 0;
        Vec2 place;
        Vec2 size;
        Vec2 offset;
        float advance = 0;
    };

    /// A description without the size of its texture is an `Error`.
    static BitmapFontDescription parse(std::string_view text);

    Vec2 textureSize;
    List<Glyph> glyphs;
};

}  // namespace sb
