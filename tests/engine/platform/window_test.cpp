/*
 * Draws lists of shapes into an offscreen window and compares single pixels of the screenshot with
 * the expected colours. A test fills the fixture's list in canvas units, shoot() presents it and
 * takes the picture, and at() looks up the pixel under a canvas point. Further tests follow
 * pictures from their files through reading ahead, drawing and editing, and check that nothing is
 * read, reported or drawn more often than needed. The last ones cover a missing display and the
 * letterbox arithmetic.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/letterbox.h"
#include "engine/resources/picture_codec.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba white{255, 255, 255, 255};

/// Half size, with bars of 40 pixels above and below.
struct WindowTest : testing::Test {
    // The list has to know the window's scale before anything is added, so tests that reset it
    // pass the same value again.
    WindowTest() { list.reset(window.pixelsPerUnit()); }

    void shoot() {
        window.present(list);
        shot = window.screenshot();
    }
    // Canvas points count from the centre with y upwards, pixels from the top left with y
    // downwards. At half size, (0, 310) becomes pixel (284, 45), just below the upper bar, and (0,
    // 330) becomes (284, 35), inside it.
    Rgba at(Vec2 point) const {
        return shot.at(284 + static_cast<int>(point.x / 2), 200 - static_cast<int>(point.y / 2));
    }

    Window window{{.width = 568, .height = 400, .offscreen = true}};
    DrawList list;
    Pixels shot;
};

TEST_F(WindowTest, DrawsInOrderBlendedClippedAndLetterboxed) {
    // Far larger than the canvas, to show that the bars stay black whatever is drawn.
    list.quad(nullptr, Rect::around({}, {5000, 5000}), {}, blue.color());
    // Has colour but no opacity, so it must leave the blue as it is.
    list.quad(std::make_shared<Sprite>(Pixels(1, 1, {0, 255, 0, 0})), wholeCanvas, {});
    list.quad(std::make_shared<Sprite>(Pixels(1, 1, {255, 0, 0, 128})), {{0, 0}, {100, 100}}, {});
    list.quad(nullptr, {{100, 0}, {200, 100}}, {}, red.color().withAlpha(0.5f));
    list.setClip({{-200, -200}, {-100, -100}});
    // A silhouette takes only its shape from the picture and its colour from the tint. Multiplied
    // as usual, black by red would stay black.
    list.setSilhouette(true);
    list.quad(std::make_shared<Sprite>(Pixels(1, 1, black)), wholeCanvas, {}, red.color());
    shoot();

    EXPECT_EQ(at({0, 330}), black);
    EXPECT_EQ(at({0, 310}), blue);
    for (const Vec2 halfRed : {Vec2{50, 50}, Vec2{150, 50}}) {
        EXPECT_NEAR(at(halfRed).r, 128, 1);
        EXPECT_NEAR(at(halfRed).b, 127, 1);
    }
    EXPECT_EQ(at({-150, -150}), red);
    EXPECT_EQ(at({-90, -150}), blue);
}

TEST_F(WindowTest, EachPassRedrawsAllBeforeItAndNothingAfterIt) {
    // The left edge takes its texture from the right (1) and the right edge from the left (0), so
    // each pass flips the image sideways.
    const Vertex mirror[] = {
        {{-568, -320}, {1, 0}}, {{568, -320}, {0, 0}}, {{568, 320}, {0, 1}}, {{-568, 320}, {1, 1}}};
    const int corners[] = {0, 1, 2, 0, 2, 3};
    list.quad(nullptr, {{100, 100}, {200, 200}}, {}, red.color());
    list.pass(mirror, corners);
    list.quad(nullptr, {{100, -200}, {200, -100}}, {}, blue.color());
    list.pass(mirror, corners);
    list.pass(mirror, corners);
    list.quad(nullptr, {{300, 0}, {400, 100}}, {});
    shoot();
    // Red goes through three flips and ends on the other side, at -150. Blue goes through two and
    // is back at 150, and white, added after the last pass, never moves.
    EXPECT_EQ(at({-150, 150}), red);
    EXPECT_EQ(at({150, 150}), black);
    EXPECT_EQ(at({150, -150}), blue);
    EXPECT_EQ(at({350, 50}), white);
}

TEST_F(WindowTest, ASlicedPictureKeepsItsBorders) {
    Pixels frame(30, 30, white);
    // Colours the first 300 pixels, which are the top 10 rows of 30.
    for (int i = 0; i < 300; ++i) frame.at(i % 30, i / 30) = red;
    list.nineSlice(std::make_shared<Sprite>(Sprite::Info{.size = {30, 30}, .border = {.top = 12}}, frame),
                   Rect::around({}, {400, 400}), {});
    shoot();
    EXPECT_EQ(at({0, 196}), red);
    // Stretched as a whole, the red rows would reach a third of the way down, to about y = 67.
    // With its border kept, the red ends at 190, so 180 is white.
    EXPECT_EQ(at({0, 180}), white);
    EXPECT_EQ(at({0, -196}), white);
}

TEST_F(WindowTest, DrawsAgainOnlyWhenSomethingHasChanged) {
    const auto canvas = std::make_shared<Sprite>(Pixels(1, 1, red));
    // Builds the same list anew each time, so present() must compare contents to find out whether
    // it has anything to draw.
    const auto drew = [&](float x) {
        list.reset(window.pixelsPerUnit());
        list.quad(canvas, Rect::around({x, 0}, {100, 100}), {});
        return window.present(list);
    };
    EXPECT_TRUE(drew(0));
    EXPECT_FALSE(drew(0));
    EXPECT_TRUE(drew(1));
    shoot();
    canvas->edit().at(0, 0) = blue;
    // The list is the same as before; only the sprite's pixels differ, and that alone must cause a
    // new drawing.
    EXPECT_TRUE(drew(1));
    shoot();
    EXPECT_EQ(at({}), blue);
}

TEST_F(WindowTest, APictureReadAheadNeedsItsFileNoMore) {
    const TempFolder folder;
    const std::string file = folder.path() / "wall.png";
    std::ofstream(file) << encodePng(Pixels(1, 1, red));
    const List<SpriteRef> expected{std::make_shared<Sprite>(Pixels(1, 1, blue)),
                                   std::make_shared<Sprite>(Sprite::Info{}, file)};
    // The file is read on another thread, and the picture uploaded in a pause after that.
    for (int pause = 0; pause < 10'000 && !window.readAhead(expected); ++pause)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // From here on, drawing the picture would fail if it still needed the file.
    std::filesystem::remove(file);

    list.quad(expected[1], wholeCanvas, {});
    shoot();
    EXPECT_EQ(at({}), red);
}

TEST_F(WindowTest, APictureReadAheadIsReadOnceWhetherSmallOrUnreadable) {
    const TempFolder folder;
    const auto fromFile = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder.path() / name) << bytes;
        return std::make_shared<Sprite>(Sprite::Info{.size = {100, 100}}, folder.path() / name);
    };
    // Of fewer pixels than it is drawn with, the PNG is all there is: drawing it needs its file no more.
    const List<SpriteRef> expected{fromFile("small.png", encodePng(Pixels(10, 10, red))),
                                   fromFile("cut.jpg", encodeJpeg(Pixels(64, 64, red)).substr(0, 200))};
    int reports = 0;
    const log::Listener errors([&](const log::Entry& entry) { reports += entry.level == log::Level::Error; });
    int pause = 0;
    for (; pause < 10'000 && !window.readAhead(expected); ++pause)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // An unreadable picture must count as dealt with, or readAhead would never return true.
    EXPECT_LT(pause, 10'000);
    EXPECT_EQ(reports, 1);
    std::filesystem::remove(folder.path() / "small.png");

    list.quad(expected[0], {{0, 0}, {100, 100}}, {});
    list.quad(expected[1], {{-100, 0}, {0, 100}}, {});
    shoot();
    EXPECT_EQ(at({50, 50}), red);
    // Drawing the broken picture must neither try it again nor report it a second time.
    EXPECT_EQ(reports, 1);
}

TEST_F(WindowTest, PicturesReadTogetherShrunkOrChangedShowTheirOwnPixels) {
    const TempFolder folder;
    const auto fromFile = [&](const std::string& name, const std::string& bytes, Vec2 size) {
        std::ofstream(folder.path() / name) << bytes;
        return std::make_shared<Sprite>(Sprite::Info{.name = name, .size = size}, folder.path() / name);
    };
    // The window has half a pixel for each unit, so the JPEG, of four pixels to a unit, is read smaller.
    Pixels halves(400, 400, white);
    for (int y = 0; y < 400; ++y) {
        for (int x = 200; x < 400; ++x) halves.at(x, y) = black;
    }
    const SpriteRef sharp = fromFile("sharp.jpg", encodeJpeg(halves, 95), {100, 100});
    const SpriteRef plain = fromFile("plain.png", encodePng(Pixels(4, 4, white)), {40, 40});
    const SpriteRef reddish = fromFile("reddish.png", encodePng(Pixels(4, 4, {255, 0, 0, 128})), {40, 40});
    // Leaves room for the small errors of JPEG compression.
    const auto near = [](Rgba seen, Rgba expected) {
        return std::abs(seen.r - expected.r) < 24 && std::abs(seen.g - expected.g) < 24 &&
               std::abs(seen.b - expected.b) < 24;
    };

    // These 100 units cover 50 pixels, so an eighth of the JPEG's 400 pixels a side is enough.
    list.quad(sharp, {{-300, -100}, {-200, 0}}, {});
    list.quad(plain, {{0, 0}, {40, 40}}, {});
    list.quad(reddish, {{100, 0}, {140, 40}}, {});
    shoot();
    EXPECT_TRUE(near(at({-280, -50}), white));
    EXPECT_TRUE(near(at({-220, -50}), black));
    EXPECT_EQ(at({20, 20}), white);
    // Half-transparent red over the black canvas gives 128.
    EXPECT_NEAR(at({120, 20}).r, 128, 1);

    // Drawn eight times as large, the JPEG is read whole: the edge between its halves stays sharp.
    list.reset(window.pixelsPerUnit());
    // Now 800 units cover 400 pixels, one for each of the JPEG's. The small version from before
    // would be enlarged eight times and blur the edge, two pixels from which the checks below
    // look.
    list.quad(sharp, {{-400, -300}, {400, 500}}, {});
    shoot();
    EXPECT_TRUE(near(at({-4, 0}), white)) << at({-4, 0}).r;
    EXPECT_TRUE(near(at({4, 0}), black)) << at({4, 0}).r;

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) reddish->edit().at(x, y) = blue;
    }
    list.reset(window.pixelsPerUnit());
    list.quad(reddish, {{100, 0}, {140, 40}}, {});
    shoot();
    // The edited pixels must replace those already read from the file and drawn.
    EXPECT_EQ(at({120, 20}), blue);
}

TEST_F(WindowTest, BackdropsBeyondTheBudgetNeverShowEachOthersPixels) {
    // Gives each backdrop its own red, from 0 to 120, so that a mixed-up texture shows.
    const auto shade = [](int index) { return Rgba{static_cast<std::uint8_t>(index * 10), 0, 0, 255}; };
    List<SpriteRef> backdrops;
    // At 4 bytes a pixel, 13 pictures of 1920 by 1080 take about 108 million bytes.
    for (int i = 0; i < 13; ++i) backdrops.push_back(std::make_shared<Sprite>(Pixels(1920, 1080, shade(i))));
    // Turns 13 to 15 come back to the first backdrops, whose textures may have gone to others
    // meanwhile. Backdrop 0 is drawn in each frame and must keep its pixels throughout.
    for (int turn = 0; turn < 16; ++turn) {
        const int index = turn % backdrops.size();
        list.reset(window.pixelsPerUnit());
        list.quad(backdrops[0], {{-200, -100}, {0, 100}}, {});
        list.quad(backdrops[index], {{0, -100}, {200, 100}}, {});
        shoot();
        EXPECT_EQ(at({-100, 0}), shade(0));
        EXPECT_EQ(at({100, 0}), shade(index));
    }
}

TEST(Window, HavingNoDisplayIsAnError) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const auto open = [] { Window window({}); };
    EXPECT_THAT(open, testing::ThrowsMessage<Error>(testing::HasSubstr("display")));
    // A display that is named but cannot be reached must give the same kind of error as none at
    // all.
    setenv("DISPLAY", ":4093", 1);
    EXPECT_THAT(open, testing::ThrowsMessage<Error>(testing::HasSubstr("display")));
}

TEST(Letterbox, FindsTheCanvasPointUnderAPixel) {
    EXPECT_EQ(Letterbox(568, 400).toCanvas({0, 40}), (Vec2{-568, 320}));
    // The height allows a scale of 1280 / 640 = 2, less than the width would. The pixel lies 200
    // right of and 100 below the centre (1500, 640), which makes (100, -50) in canvas units.
    EXPECT_EQ(Letterbox(3000, 1280).toCanvas({1700, 740}), (Vec2{100, -50}));
}

}  // namespace
}  // namespace sb
