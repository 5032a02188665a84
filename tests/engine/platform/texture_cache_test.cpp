#include "engine/platform/texture_cache.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/owned.h"

namespace sb {
namespace {

/// A hidden window's renderer, for a cache of its own. Named for the window tests, whose GL driver keeps
/// memory past the leak check.
struct WindowTextureCache : testing::Test {
    struct Video {
        Video() {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no video: {}", SDL_GetError());
        }
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    static SpriteRef picture(int width, int height) {
        return std::make_shared<Sprite>(Pixels(width, height, {9, 9, 9, 255}));
    }
    void drawInANewFrame(const List<SpriteRef>& sprites) {
        cache.beginFrame(1);
        for (const SpriteRef& sprite : sprites) {
            EXPECT_TRUE(cache.textureOf(sprite, false).handle);
            EXPECT_LE(cache.bytes(), TextureCache::budgetBytes);
        }
    }

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window{
        SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateRenderer(window.get(), -1, 0)};
    TextureCache cache{renderer.get()};
};

TEST_F(WindowTextureCache, HoldsItsBudgetAtEveryUploadByFreeingTheLeastRecentlyDrawn) {
    constexpr long backdropBytes = 4L * 1920 * 1080;
    List<SpriteRef> backdrops;
    for (int i = 0; i < 10; ++i) backdrops.push_back(picture(1920, 1080));
    for (int i = 0; i < 9; ++i) drawInANewFrame({backdrops[i]});
    EXPECT_EQ(cache.bytes(), 9 * backdropBytes);
    drawInANewFrame({backdrops[0]});

    // No texture has the size of this one for it to take over, and the budget has no room for it.
    const SpriteRef map = picture(2000, 1200);
    drawInANewFrame({map});
    EXPECT_TRUE(cache.holds(*map));
    EXPECT_TRUE(cache.holds(*backdrops[0]));
    EXPECT_FALSE(cache.holds(*backdrops[1]));
    EXPECT_TRUE(cache.holds(*backdrops[2]));

    // What one frame draws stays, even beyond the budget.
    cache.beginFrame(1);
    for (const SpriteRef& backdrop : backdrops) cache.textureOf(backdrop, false);
    cache.textureOf(map, false);
    EXPECT_GT(cache.bytes(), TextureCache::budgetBytes);
    for (const SpriteRef& backdrop : backdrops) EXPECT_TRUE(cache.holds(*backdrop));
}

TEST_F(WindowTextureCache, FreesWhatIsReadAheadBeforeWhatTheLastFrameDrew) {
    // The buttons come first, as the HUD's do, so that the order of the cache would free them first.
    List<SpriteRef> buttons;
    for (int i = 0; i < 20; ++i) buttons.push_back(picture(100, 100));
    List<SpriteRef> closeUps;
    for (int i = 0; i < 9; ++i) closeUps.push_back(picture(1920, 1080));
    for (int i = 0; i < closeUps.size(); ++i) {
        drawInANewFrame(buttons);
        cache.readAhead(closeUps);
    }
    for (const SpriteRef& closeUp : closeUps) ASSERT_TRUE(cache.holds(*closeUp));

    // A map that nobody expected has to make room.
    const SpriteRef map = picture(2000, 1200);
    drawInANewFrame({map});
    for (const SpriteRef& button : buttons) EXPECT_TRUE(cache.holds(*button));
    EXPECT_EQ(
        std::ranges::count_if(closeUps, [&](const SpriteRef& closeUp) { return cache.holds(*closeUp); }),
        closeUps.size() - 1);
}

TEST_F(WindowTextureCache, FreesTheTexturesOfPicturesThatNobodyHolds) {
    SpriteRef closeUp = picture(1000, 800);
    const SpriteRef view = picture(1000, 800);
    drawInANewFrame({view, closeUp});
    const long both = cache.bytes();
    closeUp.reset();
    cache.beginFrame(1);
    EXPECT_EQ(cache.bytes(), both / 2);
    EXPECT_TRUE(cache.holds(*view));
}

}  // namespace
}  // namespace sb
