/*
 * Checks that a presenter can load the backdrop of a scene that is still coming in. The test reads
 * ahead until the window holds texture memory, deletes the picture file, and only then lets the
 * scene be shown and painted. A red centre pixel proves that the painting used what was read
 * before.
 */
#include "app/presenter.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/resources/picture_codec.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace sb {
namespace {

/// Named for the window tests, whose GL driver keeps memory past the leak check.
struct WindowPresenter : EngineTest {
    Window window{{.width = 568, .height = 320, .offscreen = true}};
    Presenter presenter{window};
};

TEST_F(WindowPresenter, ReadsTheBackdropOfASceneThatIsLoadingBeforeItIsShown) {
    constexpr Rgba red{255, 0, 0, 255};
    const TempFolder folder;
    const std::string file = folder.path() / "wall.png";
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement.
    std::ofstream(file) << encodePng(Pixels(1, 1, red));
    resources().addSprite("wall", std::make_shared<Sprite>(Sprite::Info{.size = {1136, 640}}, file));
    resources().addTemplate("scenes/next", "children: [{name: wall, image: wall}]");

    scenes().load("next");
    runFrames();
    ASSERT_TRUE(scenes().incoming());
    // Reading ahead may take many calls, so this waits for the first texture, but for no more than
    // 5,000 pauses of a millisecond each.
    for (int pause = 0; pause < 5'000 && window.textureBytes() == 0; ++pause) {
        presenter.readAhead();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Shown, it needs its file no more.
    std::filesystem::remove(file);
    runFrames();
    ASSERT_EQ(scenes().currentName(), "next");
    presenter.paint();
    const Pixels shot = window.screenshot();
    EXPECT_EQ(shot.at(shot.width() / 2, shot.height() / 2), red);
}

}  // namespace
}  // namespace sb
