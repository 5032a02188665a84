/*
 * Plays the notebook through taps and drags, after checking the brush alone on a bare page. The
 * fixture enters a level, and each test opens the panel itself. Results are read as counts of
 * inked pixels, either from the live page on screen or from the picture saved in the user's files.
 */
#include <algorithm>

#include "engine/resources/picture_codec.h"
#include "engine/storage/user_files.h"
#include "engine/ui/sprite_renderer.h"
#include "screens/notebook/brush.h"
#include "support/game_test.h"

namespace sb {
namespace {

long inkOn(const Pixels& page) {
    return std::count_if(page.data(), page.data() + page.count(), [](Rgba pixel) { return pixel.a > 0; });
}

// A brush of 1 inks 3 by 3 pixels, so a dot is 9, or 4 in the corner. From x 5 to 13 it covers 11
// columns in 3 rows, 33. Towards x 40 the page ends at column 19, which leaves 16 columns, 48.
// Spacings of 0 and -1 must still end.
TEST(Brush, StaysOnThePageAndEndsWhateverTheSpacing) {
    const struct {
        Vec2 from, to;
        float spacing;
        long ink;
    } cases[] = {{{5, 5}, {5, 5}, 1, 9},
                 {{0, 0}, {0, 0}, 1, 4},
                 {{5, 5}, {13, 5}, 1, 33},
                 {{5, 5}, {40, 5}, 0, 48},
                 {{5, 5}, {40, 5}, -1, 48}};
    for (const auto& [from, to, spacing, ink] : cases) {
        Pixels page(20, 10);
        Brush{1, {0, 0, 0, 255}}.stroke(page, from, to, spacing);
        EXPECT_EQ(inkOn(page), ink) << to.x << " " << spacing;
    }
}

class Notebook : public GameTest {
protected:
    Notebook() { enterLevel(); }

    void open() {
        tap("Button_notebook");
        settle();
    }
    const Pixels& page() { return shown("notebook/page").get<SpriteRenderer>()->sprite->pixels(); }
    static Pixels file(int number) {
        return decodePicture(userFiles().read(fmt::format("/cg/s{}.png", number)).value()).value();
    }
};

TEST_F(Notebook, DrawingsSurviveClosingAndARestartOnTheirOwnPages) {
    open();
    tapAt({-400, 200});
    EXPECT_GT(page().at(55, 55).a, 0);
    tap("12345mask/3");
    drag(Vec2{0, 0}, Vec2{100, 0});
    // A copy is needed here, since page() refers to the live picture, which changes later.
    const Pixels third = page();
    EXPECT_GE(inkOn(third), 300);
    tap("BackButton");
    settle();
    open();
    EXPECT_EQ(inkOn(page()), 9);
    tapAt({0, 0});
    restartGame();
    open();
    EXPECT_EQ(inkOn(page()), 18);
    tap("12345mask/3");
    EXPECT_TRUE(page() == third);
}

TEST_F(Notebook, ErasesClearsAndIgnoresAPressThatBeganOffThePage) {
    open();
    // The press begins below the page, which reaches 256 down from its centre, so moving onto it
    // draws nothing.
    drag(Vec2{0, -300}, Vec2{0, 0});
    EXPECT_EQ(inkOn(page()), 0);
    tapAt({0, 0});
    tapAt({100, 0});
    tap("Eraser");
    tapAt({4, 4});
    tap("ClearButton");
    tap("keep");
    // There are five pages, so selecting a sixth must leave the first one showing.
    shown("notebook").call("SelectCG", 6);
    EXPECT_EQ(inkOn(page()), 9);
    // Saving first puts ink into the file, so the last check proves that clearing empties the file
    // too.
    shown("notebook").call("Save");
    tap("ClearButton");
    tap("clear");
    wait(0.4);
    EXPECT_EQ(inkOn(page()) + inkOn(file(1)), 0);
}

TEST_F(Notebook, ADamagedOrHugePageBecomesBlank) {
    userFiles().write("/cg/s1.png", "no picture");
    userFiles().write("/cg/s2.png", encodePng(Pixels(4000, 1)));
    open();
    for (int number = 1; number <= 5; ++number) EXPECT_TRUE(file(number) == Pixels(909, 512)) << number;
}

}  // namespace
}  // namespace sb
