#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace sb {

/// One font file: measures characters in ems and paints them at any size.
class Typeface {
public:
    /// How much wider a bold glyph is, in ems.
    static constexpr float boldGain = 0.035f;

    struct ShapedGlyph {
        unsigned glyph = 0;
        float advance = 0;
        Vec2 offset;
    };
    /// How much of each pixel a glyph covers, top row first. `left` and `top` are measured from the pen.
    struct Coverage {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> values;
    };

    /// A file that is no font is an `Error`.
    explicit Typeface(const std::string& file);
    ~Typeface();

    bool has(char32_t character) const;
    /// One entry for each character, kerned. Glyph 0 with no advance stands for nothing to draw.
    std::vector<ShapedGlyph> shape(std::u32string_view text);
    /// `shift` moves the glyph right by a fraction of a pixel.
    Coverage rasterise(unsigned glyph, float pixelsPerEm, bool bold, float shift);

private:
    struct Libraries;
    std::unique_ptr<Libraries> libraries_;
};

}  // namespace sb
