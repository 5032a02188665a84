/*
 * Reads a font description line by line: the "common" line gives the texture size, each "char"
 * line adds one glyph, and other lines are skipped. A number that is absent or malformed counts as
 * 0.
 */
#include "engine/text/bitmap_font.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb {

BitmapFontDescription BitmapFontDescription::parse(std::string_view text) {
    BitmapFontDescription font;
    for (const std::string& line : split(text, '\n')) {
        const List<std::string> words = split(line, ' ');
        const auto valueOf = [&](const std::string& key) -> std::string_view {
            for (const std::string& word : words) {
                // With the equals sign in the match, asking for x finds "x=12" but not
                // "xoffset=3". The returned view points into words, so it must be used before the
                // next line is split.
                if (word.starts_with(key + '=')) return std::string_view(word).substr(key.size() + 1);
            }
            return {};
        };
        const auto number = [&](const std::string& key) { return parseFloat(valueOf(key)).value_or(0); };
        if (words.front() == "common") font.textureSize = {number("scaleW"), number("scaleH")};
        if (words.front() != "char") continue;
        font.glyphs.push_back({.index = parseInt(valueOf("id")).value_or(0),
                               .place = {number("x"), number("y")},
                               .size = {number("width"), number("height")},
                               .offset = {number("xoffset"), number("yoffset")},
                               .advance = number("xadvance")});
    }
    if (font.textureSize.x <= 0 || font.textureSize.y <= 0) fail("the font description has no texture size");
    return font;
}

}  // namespace sb
