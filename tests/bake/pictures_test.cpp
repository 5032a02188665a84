/*
 * Tests how SVG sheets become pictures: how parts are cut out, placed, lit and named, which edits
 * cause a redraw, and which faults are reported. Small helpers build the sheets as text, and the
 * fixture either bakes them through the whole pipeline or renders one picture in memory to look at
 * a pixel. Most shapes are 16-unit squares, so the expected places and colours can be worked out
 * by hand.
 */
#include <thread>

#include <webp/decode.h>

#include "bake/pictures/sheet.h"
#include "bake_fixture.h"

namespace sb::bake {
namespace {

/// 160 x 96 units are a whole number of pixels, as is every multiple of 16.
std::string svg(const std::string& content, const std::string& attributes = "") {
    return "<svg viewBox='0 0 160 96' " + attributes + ">\n" + content + "</svg>";
}

std::string square(const std::string& attributes) {
    return "<rect width='16' height='16' " + attributes + "/>";
}

std::string paint(const std::string& id, const std::string& colour) {
    return "<linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient>";
}

std::string inGroups(int depth, const std::string& content) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<g>";
    text += content;
    for (int i = 0; i < depth; ++i) text += "</g>";
    return text;
}

/// Gradients, each of which takes its stops from the next.
std::string chained(int count) {
    std::string text;
    // A count of 2 gives g0 and g1, which point to g1 and g2, and the red stop sits in g2. The
    // chain is therefore count + 1 gradients long.
    for (int i = 0; i < count; ++i) text += fmt::format("<linearGradient id='g{}' href='#g{}'/>", i, i + 1);
    return text + paint(fmt::format("g{}", count), "red");
}

class PicturesTest : public BakeTest {
protected:
    /// The ARGB of a picture of "room.svg" at a point of the sheet.
    uint32_t pixel(int picture, int x, int y) {
        Problems problems;
        // At scale 1 a unit is a pixel. Picture 0 is the sheet's own, and the parts follow in the
        // order they are written.
        const Sheet sheet({options.assets / "room.svg"}, Props({options.assets / "props"}, problems), 1);
        const Raster raster = sheet.render(sheet.pictures().at(picture)).value();
        // A raster covers only its own box, so the box's corner is taken off the sheet's point
        // before the row and column are worked out.
        return raster
            .pixels()[(y - std::lround(raster.box().y)) * raster.width() + x - std::lround(raster.box().x)];
    }
};

TEST_F(PicturesTest, TheIndexPutsPartsAndTilesBackWhereTheyWereDrawn) {
    write("room.svg", svg("<rect width='100%' height='100%'/><g transform='translate(16 0)'>" +
                              square("id='key' data-part='' y='16' data-slice='1 2 3 4'") + "</g>" +
                              square("id='map' data-part='96 48 64 32' x='96' y='48' data-tiles='2 2'"),
                          "data-as='wpl, item1'"));
    write("icons.svg", svg(square("id='cup' data-part=''") + square("data-light=''")));
    write("logo.svg", svg(square(""), "data-as='title/logo' data-slice='5'"));
    bake();

    // After the file come the size, the offset of the centre from the sheet's centre with y
    // upwards, and the four slice borders.
    EXPECT_EQ(listed("picture room"), "room.jpg 160 96 0 0 0 0 0 0");
    // The group's shift puts the square at 16..32 both ways. Its centre (24, 24) lies 56 left of
    // the sheet's centre (80, 48) and 24 above it.
    EXPECT_EQ(listed("picture room/key"), "room/key.jpg 16 16 -56 24 1 2 3 4");
    EXPECT_EQ(listed("picture room/map"), "room/map.webp 64 32 48 -16 0 0 0 0");
    // Tiles of 32 x 16 make up the 64 x 32 box. The second is centred at (144, 56), the top right
    // one, so numbering runs along the rows.
    EXPECT_EQ(listed("picture room/map/2"), "room/map/2.webp 32 16 64 -8 0 0 0 0");
    EXPECT_EQ(listed("picture item1/key"), listed("picture room/key"));
    EXPECT_EQ(listed("picture title/logo"), "logo.webp 160 96 0 0 5 5 5 5");
    EXPECT_EQ(listed("picture wpl"), "");
    // The sheet holds nothing but a part and a light, so it has no picture of its own to list.
    EXPECT_EQ(listed("picture icons"), "");
    EXPECT_TRUE(isBaked("icons/cup.jpg"));
}

TEST_F(PicturesTest, PartsLeaveTheirSheetAndTakeItsLightOnlyWhereTheyPaint) {
    write("room.svg", svg("<rect width='160' height='96' fill='#000'/>"
                          "<g id='door' data-part='0 0 48 16' fill='#f00'>" +
                          square("") + square("id='knob' data-part='' data-unlit='' x='16'") +
                          "</g><rect data-light='' width='100%' height='8' fill='#00f' opacity='.2'/>"));
    // A light of opacity .2 adds 0.2 * 255 = 51, or 0x33, of blue. Over the red door it also
    // leaves 0.8 * 255 = 204, or 0xcc, of the red.
    EXPECT_EQ(pixel(0, 4, 4), 0xff000033);
    EXPECT_EQ(pixel(1, 4, 4), 0xffcc0033);
    // The light is 8 units high, so at y = 12 the door keeps its plain red.
    EXPECT_EQ(pixel(1, 4, 12), 0xffff0000);
    // The knob is a part of its own, so the door is clear where it sat, and the light does not
    // tint that empty spot.
    EXPECT_EQ(pixel(1, 20, 4), 0U);
    EXPECT_EQ(pixel(2, 20, 4), 0xffff0000);
}

TEST_F(PicturesTest, ASheetsIdsComeFirstButNeverReachIntoAProp) {
    write("props/kit.svg",
          svg(paint("brass", "#f00") + paint("wood", "#0f0") + square("id='bell' fill='url(#brass)'")));
    write("room.svg", svg(paint("brass", "#00f") + square("fill='url(#brass)'") +
                          "<g id='bell' data-part=''><use href='#bell'/></g>" +
                          square("id='wood' data-part='' style='fill: url(#wood)'")));
    // Both files have a "brass": the sheet's square takes the sheet's blue one, while the bell
    // from the kit keeps the kit's red.
    EXPECT_EQ(pixel(0, 4, 4), 0xff0000ff);
    EXPECT_EQ(pixel(1, 4, 4), 0xffff0000);
    // The sheet's own "wood" is a square and not a gradient, so the fill falls through to the
    // kit's green.
    EXPECT_EQ(pixel(2, 4, 4), 0xff00ff00);
}

TEST_F(PicturesTest, APartDoesNotHideThePropThatItIsNamedAfter) {
    write("props/kit.svg", svg(square("id='tin' fill='#f00'")));
    write("room.svg", svg("<use href='#tin'/>" + square("id='tin' data-part='' fill='#00f'")));
    // The use must find the red prop, not the blue part of the same id that is written beside it.
    EXPECT_EQ(pixel(0, 4, 4), 0xffff0000);
}

TEST_F(PicturesTest, AlphaIsStoredStraight) {
    write("glass.svg", svg(square("fill='#f00' opacity='.2'")));
    bake();
    const std::string file = baked("glass.webp");
    // The sheet's 160 x 96 units come out as 270 x 162 pixels, 1.6875 to a unit, so a 16-unit
    // square is exactly 27 pixels wide.
    std::vector<uint8_t> rgba(270 * 162 * 4);
    ASSERT_TRUE(WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(file.data()), file.size(), rgba.data(),
                                   rgba.size(), 270 * 4));
    // Opacity .2 gives an alpha of 51. Red stays at 255; with the colour multiplied by alpha it
    // would be 51 as well.
    EXPECT_THAT(std::span(rgba).first(4), testing::ElementsAre(255, 0, 0, 51));
}

TEST_F(PicturesTest, AnEditRedrawsOnlyThePicturesThatShowIt) {
    const auto madeFor = [&](const char* brass, const char* unused, const char* key, const char* light) {
        write("props/kit.svg",
              svg(paint("brass", brass) + paint("tin", unused) + square("id='bell' fill='url(#brass)'")));
        write("room.svg", svg("<text y='40'>7</text><use id='a' data-part='' data-unlit='' href='#bell'/>" +
                              square(fmt::format("id='key' data-part='' fill='{}'", key)) +
                              square(fmt::format("data-light='' opacity='{}'", light))));
        return bake();
    };
    // The three are the sheet with its text, the bell and the key.
    EXPECT_EQ(madeFor("red", "red", "red", ".1"), 3);
    const std::string redBell = baked("room/a.jpg");
    // Nothing uses the gradient "tin", so a change of it redraws nothing even though the kit's
    // file is different.
    EXPECT_EQ(madeFor("red", "tan", "red", ".1"), 0);
    EXPECT_EQ(madeFor("tan", "tan", "red", ".1"), 1);
    EXPECT_NE(baked("room/a.jpg"), redBell);
    EXPECT_EQ(madeFor("tan", "tan", "tan", ".1"), 1);
    // The light falls on the sheet and the key but not on the bell, which is marked as unlit.
    EXPECT_EQ(madeFor("tan", "tan", "tan", ".2"), 2);
    // All three pictures were made in the first round, so they come from the cache and must
    // replace the newer files in the output.
    EXPECT_EQ(madeFor("red", "red", "red", ".1"), 0);
    EXPECT_EQ(baked("room/a.jpg"), redBell);
}

TEST_F(PicturesTest, ASheetOfPartsMayPaintNothingElseButAPlainSheetMustAtEveryBake) {
    write("icons.svg", svg(square("id='bell' data-part=''")));
    bake();
    write("blank.svg", svg(""));
    // The second round finds the sources unchanged, and must still report the fault rather than
    // take the sheet as done.
    for (int bake = 0; bake < 2; ++bake) {
        EXPECT_THAT(bakeAll(options).problems,
                    testing::ElementsAre(testing::HasSubstr("blank.svg:1: the sheet paints nothing")));
    }
}

TEST_F(PicturesTest, BakesShareACacheAtTheSameTime) {
    for (int i = 0; i < 20; ++i) write(fmt::format("{}.svg", i), svg(square(fmt::format("x='{}'", i))));
    // The copy keeps the same assets and cache, so the two bakes compete for the same twenty
    // results and differ only in where they put them.
    Options other = options;
    other.out = folder.path() / "other";
    std::jthread rival([&] { EXPECT_THAT(bakeAll(other).problems, testing::IsEmpty()); });
    bake();
    // The rival must have finished its index before the two are compared.
    rival.join();
    EXPECT_EQ(readFile(other.out / "index.tsv"), baked("index.tsv"));
}

TEST_F(PicturesTest, WhatTheRendererWouldSwallowIsReportedAndTheRestIsBaked) {
    // Tight but valid path syntax: "-2.5.5e1" is -2.5 and 5, "014" is the two arc flags 0 and 1
    // followed by 4, and the extra pairs after a move are lines.
    write("good.svg", svg("<path d='M1-2.5.5e1,9a4 4 0 014 4h+3zm9 9 5 5v9Z'/>"));
    // With the svg element and the square, 248 groups make 250 levels, the deepest that is
    // allowed.
    write("deep.svg", svg(inGroups(248, square(""))));
    // A count of 49 makes 50 gradients, the longest chain that is allowed.
    write("chain.svg", svg(chained(49) + square("fill='url(#g0)'")));
    expectReported({
        {"a.svg", svg(square("fill='url(#nothing)'")), ":2: no gradient"},
        {"b.svg", svg("\n<use href='../kit.svg#bell'/>"), ":3: \"../kit.svg#bell\" is not an #id"},
        {"c.svg", svg("<path d='M0 0l5 5 5z'/>"), ":2: the path is broken"},
        {"d.svg", svg(square("style='fill:#12345'")), ":2: \"#12345\" is not a colour"},
        {"e.svg", svg("<text font-family='Fancy'>1</text>"), ":2: unknown font family"},
        {"f.svg", svg("<circel r='4'/>"), ":2: <circel> is not supported"},
        {"g.svg", svg(square("data-part=''")), ":2: a part needs an id"},
        {"h.svg", svg(square("id='a' data-part='' x='900'")), ":2: the part \"a\" paints nothing"},
        {"i.svg", svg(square("id='a' data-part='1 2 3'")), ":2: data-part=\"1 2 3\" needs 4"},
        {"j.svg", svg(square("id='a'") + "\n" + square("id='a'")), ":3: the id \"a\" is also used"},
        {"k.svg", svg("<g>"), ":2: Start-end tags mismatch"},
        {"l.svg", svg("<g id='a'><use href='#b'/></g><g id='b'><use href='#a'/></g>"),
         ":2: refers to itself"},
        {"m.svg", svg(""), ":1: the sheet paints nothing"},
        {"n.svg", svg(inGroups(100'000, square(""))), ":2: the elements nest more than 250 deep"},
        {"o.svg", svg(chained(100'000) + square("fill='url(#g0)'")), ":2: lies at the end of more than 50"},
        {"props/kit.svg", svg(square("id='unused' fill='url(#gone)'")), ":2: no gradient"},
    });
    EXPECT_TRUE(isBaked("good.webp"));
    EXPECT_TRUE(isBaked("deep.webp"));
    EXPECT_TRUE(isBaked("chain.webp"));
}

}  // namespace
}  // namespace sb::bake
