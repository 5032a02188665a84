#pragma once

#include <compare>
#include <map>

#include "engine/resources/sprite.h"

namespace sb {

class Typeface;

/// Glyphs painted white, as they are needed, on a few shared pictures.
class GlyphAtlas {
public:
    /// Larger text is drawn by stretching glyphs of this size.
    static constexpr float largestEm = 256;

    struct Key {
        Typeface* typeface = nullptr;
        unsigned glyph = 0;
        float pixelsPerEm = 0;
        float shift = 0;
        bool bold = false;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Glyph {
        SpriteRef page;  ///< Null for a blank.
        Rect box;        ///< In pixels from the pen.
        Rect uv;
    };

    /// Good until the next call.
    const Glyph& glyph(const Key& key);
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    Glyph paint(const Key& key);
    void makeRoom(int width, int height);

    std::map<Key, Glyph> glyphs_;
    SpriteRef page_;
    int pageCount_ = 0;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace sb
