/*
 * Checks line breaking, measuring, alignment, the choice of typeface and painting with real fonts.
 * Layouts are given no fonts: they find the Resources and Fonts objects that are alive, so a test
 * needs both even where it never names them. Most positions are worked out from the font size, as
 * a Chinese character is one em wide.
 */
#include "engine/text/text_layout.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "support/resource_roots.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

// These tests need this font installed at exactly this path.
const std::string systemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct TextLayoutTest : testing::Test {
    TextLayoutTest() { resources.addFile(ResourceKind::Font, "fonts/sc", systemFont); }

    /// The lines, joined by "|".
    static std::string wrapped(std::string_view text, float widthInEms) {
        const TextLayout layout(text, {.size = 10}, widthInEms * 10);
        // A layout counts its lines in code points of the text without tags, so the ranges must
        // cut this string and not the original.
        const std::u32string plain = decodeUtf8(withoutTags(text));
        List<std::string> lines;
        for (const auto& line : layout.lines())
            lines.push_back(encodeUtf8(plain.substr(line.first, line.end - line.first)));
        return join(lines, "|");
    }

    Resources resources;
    Fonts fonts;
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
    // A space stays at the end of its line, and a final line feed opens an empty line. Without a
    // place to break, characters are split, at least one to a line. "。" may not begin a line, so
    // "了" goes down with it; "「" may not end one, although it would fit; and the small "っ" takes
    // "な" along. Korean breaks at the space.
    const struct {
        const char* text;
        float ems;
        const char* lines;
    } cases[] = {
        {"the ship's bell rang", 5.5f, "the ship's |bell rang"},
        {"one\n\ntwo\n", 50, "one||two|"},
        {"0000000", 1.8f, "000|000|0"},
        {"ab", 0, "a|b"},
        {"钟声响了七下", 4, "钟声响了|七下"},
        {"钟声响了。七下", 4, "钟声响|了。七下"},
        {"船长说「七下」", 4, "船长说|「七下」"},
        {"かねがなった", 4, "かねが|なった"},
        {"종이 울렸다", 4.5f, "종이 |울렸다"},
        {"钟<color=#ff0000>声响了七</color>下", 4, "钟声响了|七下"},
    };
    for (const auto& [text, ems, lines] : cases) EXPECT_EQ(wrapped(text, ems), lines);
}

TEST_F(TextLayoutTest, MeasuresWithoutPaintingAndFitsItsOwnWidth) {
    const TextStyle style{.size = 20, .lineSpacing = 1.5f};
    const TextLayout narrow("七下七下七下\n七", style, 80);
    // Six characters of 20 make 120, whatever the wrapping width of 80. Wrapped, there are three
    // lines; the first counts once and the other two 1.5 times, which makes the 4 in the height.
    EXPECT_FLOAT_EQ(narrow.preferredWidth(), 120);
    EXPECT_FLOAT_EQ(narrow.preferredHeight(), 20 * TextLayout::lineHeight * 4);

    const auto width = [&](const char* text) { return TextLayout(text, style).preferredWidth(); };
    EXPECT_LT(width("To"), width("T") + width("o") - 0.5f) << "kerning";
    // Given exactly its own width, a text must not wrap through rounding.
    EXPECT_EQ(TextLayout("Seven bells, sir", style, width("Seven bells, sir")).lines().size(), 1u);
    EXPECT_EQ(fonts.atlas().glyphCount(), 0);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const Rect box{{0, 0}, {100, 100}};
    const auto start = [&](HorizontalAlign across, VerticalAlign down) {
        return TextLayout("七下 ", {.size = 20, .horizontal = across, .vertical = down})
            .caretPosition(0, box);
    };
    EXPECT_LT(distance(start(HorizontalAlign::Left, VerticalAlign::Top), {0, 87}), 0.01f);
    EXPECT_LT(distance(start(HorizontalAlign::Centre, VerticalAlign::Middle), {30, 50}), 0.01f);
    EXPECT_LT(distance(start(HorizontalAlign::Right, VerticalAlign::Bottom), {60, 13}), 0.01f);
}

TEST_F(TextLayoutTest, EachTypefaceStandsInForTheOther) {
    const TempFolder folder;
    const std::string subset = folder.path() / "jp.otf";
    // Makes a second font that holds "七" alone, so any other character has to come from the first.
    // Needs the hb-subset tool.
    ASSERT_EQ(std::system(fmt::format("hb-subset {} --unicodes=4e03 -o '{}'", systemFont, subset).c_str()),
              0);
    resources.addFile(ResourceKind::Font, "fonts/jp", subset);

    const Typeface* chinese = fonts.typefaceFor(U'七');
    fonts.preferJapanese(true);
    EXPECT_NE(fonts.typefaceFor(U'七'), chinese);
    EXPECT_EQ(fonts.typefaceFor(U'钟'), chinese);
    // Spaces, line feeds and tags are not reported, and a character that occurs twice is listed
    // once.
    EXPECT_EQ(fonts.missingGlyphs("七钟 Ж\n한<color=#ff0000>กก</color>"), "ก");
}

TEST_F(TextLayoutTest, ADamagedFontIsReportedOnceAndItsTextsAreLeftOut) {
    const TempFolder folder;
    const std::string damaged = folder.path() / "jp.otf";
    std::ofstream(damaged) << "not a font";
    resources.addFile(ResourceKind::Font, "fonts/jp", damaged);
    fonts.preferJapanese(true);
    int errors = 0;
    const log::Listener listener(
        [&](const log::Entry& entry) { errors += entry.level >= log::Level::Error; });
    // The damaged font is looked up three times but must be reported once, with the other font
    // standing in each time.
    for (int frame = 0; frame < 3; ++frame) EXPECT_NE(fonts.typefaceFor(U'七'), nullptr);
    EXPECT_EQ(errors, 1);
}

TEST(BakedFonts, PunctuationIsNarrowInEnglishAndWideInChinese) {
    // Uses the fonts of the game and not the system font, hence no fixture.
    const Resources resources({gameResourceRoot});
    const Fonts fonts;
    const auto width = [](const char* text) { return TextLayout(text, {.size = 10}).preferredWidth(); };
    EXPECT_LT(width("don’t") - width("dont"), 4);
    EXPECT_FLOAT_EQ(width("“。”"), 30);
}

TEST_F(TextLayoutTest, GrowingFromNothingPaintsFewGlyphs) {
    const TextLayout text("七", {});
    DrawList list;
    for (int step = 0; step <= 110; ++step) {
        // The scale runs from 0 to 0.99 in 111 steps. Painting a new glyph for each size would
        // fill the atlas, so two must do for all of them. The list is reset at each step, so the
        // six indices are the one quad of the last.
        list.reset(1.6875f);
        text.draw(list, wholeCanvas, Affine::of({}, 0, Vec2{0.009f, 0.009f} * step), Color::white);
    }
    EXPECT_EQ(list.indices().size(), 6u);
    EXPECT_LE(fonts.atlas().glyphCount(), 2);
}

}  // namespace
}  // namespace sb
