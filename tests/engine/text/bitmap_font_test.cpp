/*
 * Parses font descriptions given as text and checks the glyphs, the texture size and which texts
 * are refused. Line ends of both kinds and an empty line are mixed in on purpose.
 */
#include "engine/text/bitmap_font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace sb {
namespace {

TEST(BitmapFontDescription, ReadsEachGlyphAndTakesABadNumberForZero) {
    const auto font = BitmapFontDescription::parse(
        "info face=\"Digits\" size=20\r\n"
        "common lineHeight=20 scaleW=128 scaleH=64\r\n"
        "\r\n"
        "char id=55 x=50 y=10 width=10 height=20 xoffset=2 yoffset=-5 xadvance=14\r\n"
        "char id=99999999999 x=1e20 y=? width=8 height=20 xoffset=0 yoffset=0 xadvance=9\r\n"
        "char id=1.5 x=3\n");
    EXPECT_EQ(font.textureSize, (Vec2{128, 64}));
    ASSERT_EQ(font.glyphs.size(), 3);
    const BitmapFontDescription::Glyph& seven = font.glyphs[0];
    EXPECT_EQ(seven.index, 55);
    EXPECT_EQ(seven.place, (Vec2{50, 10}));
    EXPECT_EQ(seven.size, (Vec2{10, 20}));
    EXPECT_EQ(seven.offset, (Vec2{2, -5}));
    EXPECT_EQ(seven.advance, 14);
    // The id is too large for an int and becomes 0, as do "?" and "1.5", while 1e20 fits a float
    // and is kept. A glyph with missing fields still counts.
    EXPECT_EQ(font.glyphs[1].index, 0);
    EXPECT_EQ(font.glyphs[1].place, (Vec2{1e20f, 0}));
    EXPECT_EQ(font.glyphs[2].index, 0);
}

TEST(BitmapFontDescription, NeedsTheSizeOfItsTexture) {
    // Refused are a missing line, a missing height and a negative width.
    for (const char* text : {"", "char id=1 x=0\n", "common scaleW=128\n", "common scaleW=-1 scaleH=64\n"}) {
        EXPECT_THROW(BitmapFontDescription::parse(text), Error) << text;
    }
}

}  // namespace
}  // namespace sb
