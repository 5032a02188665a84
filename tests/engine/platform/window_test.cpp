#include "engine/platform/window.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/error.h"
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
    WindowTest() { list.reset(window.pixelsPerUnit()); }

    void shoot() {
        window.present(list);
        shot = window.screenshot();
    }
    Rgba at(Vec2 point) const {
        return shot.at(284 + static_cast<int>(point.x / 2), 200 - static_cast<int>(point.y / 2));
    }

    Window window{{.width = 568, .height = 400, .offscreen = true}};
    DrawList list;
    Pixels shot;
};

TEST_F(WindowTest, DrawsInOrderBlendedClippedAndLetterboxed) {
    list.quad(nullptr, Rect::around({}, {5000, 5000}), {}, blue.color());
    list.quad(std::make_shared<Sprite>(Pixels(1, 1, {0, 255, 0, 0})), wholeCanvas, {});
    list.quad(std::make_shared<Sprite>(Pixels(1, 1, {255, 0, 0, 128})), {{0, 0}, {100, 100}}, {});
    list.quad(nullptr, {{100, 0}, {200, 100}}, {}, red.color().withAlpha(0.5f));
    list.setClip({{-200, -200}, {-100, -100}});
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
    EXPECT_EQ(at({-150, 150}), red);
    EXPECT_EQ(at({150, 150}), black);
    EXPECT_EQ(at({150, -150}), blue);
    EXPECT_EQ(at({350, 50}), white);
}

TEST_F(WindowTest, ASlicedPictureKeepsItsBorders) {
    Pixels frame(30, 30, white);
    for (int i = 0; i < 300; ++i) frame.at(i % 30, i / 30) = red;
    list.nineSlice(std::make_shared<Sprite>(Sprite::Info{.size = {30, 30}, .border = {.top = 12}}, frame),
                   Rect::around({}, {400, 400}), {});
    shoot();
    EXPECT_EQ(at({0, 196}), red);
    EXPECT_EQ(at({0, 180}), white);
    EXPECT_EQ(at({0, -196}), white);
}

TEST_F(WindowTest, DrawsAgainOnlyWhenSomethingHasChanged) {
    const auto canvas = std::make_shared<Sprite>(Pixels(1, 1, red));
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
    for (int pause = 0; pause < 2; ++pause) window.readAhead(expected);
    std::filesystem::remove(file);

    list.quad(expected[1], wholeCanvas, {});
    shoot();
    EXPECT_EQ(at({}), red);
}

TEST_F(WindowTest, BackdropsBeyondTheBudgetNeverShowEachOthersPixels) {
    const auto shade = [](int index) { return Rgba{static_cast<std::uint8_t>(index * 10), 0, 0, 255}; };
    List<SpriteRef> backdrops;
    for (int i = 0; i < 13; ++i) backdrops.push_back(std::make_shared<Sprite>(Pixels(1920, 1080, shade(i))));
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
    setenv("DISPLAY", ":4093", 1);
    EXPECT_THAT(open, testing::ThrowsMessage<Error>(testing::HasSubstr("display")));
}

TEST(Letterbox, FindsTheCanvasPointUnderAPixel) {
    EXPECT_EQ(Letterbox(568, 400).toCanvas({0, 40}), (Vec2{-568, 320}));
    EXPECT_EQ(Letterbox(3000, 1280).toCanvas({1700, 740}), (Vec2{100, -50}));
}

}  // namespace
}  // namespace sb
