#include "engine/platform/picture_reader.h"

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/resources/picture_codec.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

struct PictureReaderTest : testing::Test {
    SpriteRef fromFile(const std::string& name, const Pixels& pixels) {
        std::ofstream(folder.path() / name) << encodePng(pixels);
        return std::make_shared<Sprite>(Sprite::Info{.name = name, .size = {4, 4}}, folder.path() / name);
    }
    /// What the reader gives for what it was asked to read ahead, once it has read it.
    std::optional<std::pair<SpriteRef, ReadPicture>> waitForAnyRead() {
        for (int pause = 0; pause < 10'000; ++pause) {
            if (auto read = reader.takeAnyRead()) return read;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

    static ReadSize whole(const Sprite&) { return {}; }

    TempFolder folder;
    PictureReader reader;
};

TEST_F(PictureReaderTest, ReadsAheadWhatIsInFilesAndPremultiplies) {
    const SpriteRef clear = fromFile("clear.png", Pixels(4, 4, {255, 100, 0, 128}));
    const SpriteRef solid = fromFile("solid.png", Pixels(4, 4, {0, 0, 255, 255}));
    const SpriteRef given = std::make_shared<Sprite>(Pixels(4, 4));
    EXPECT_FALSE(PictureReader::canRead(*given));
    reader.readAhead({clear, given, solid}, whole);

    std::map<SpriteRef, ReadPicture> read;
    for (int picture = 0; picture < 2; ++picture) {
        auto taken = waitForAnyRead();
        ASSERT_TRUE(taken);
        read.insert(std::move(*taken));
    }
    ASSERT_TRUE(read.contains(clear) && read.contains(solid));
    EXPECT_FALSE(read[clear].opaque);
    EXPECT_EQ(read[clear].pixels.at(3, 3), (Rgba{128, 50, 0, 128}));
    EXPECT_TRUE(read[solid].opaque);
    EXPECT_TRUE(reader.idle());
    // Read ahead, the sprites keep nothing in memory.
    EXPECT_FALSE(clear->hasPixelsInMemory());
}

TEST_F(PictureReaderTest, GivesNothingThatIsStaleUnknownOrUnreadable) {
    const SpriteRef changed = fromFile("changed.png", Pixels(4, 4, {255, 0, 0, 255}));
    const SpriteRef dropped = fromFile("dropped.png", Pixels(4, 4, {255, 0, 0, 255}));
    const SpriteRef missing =
        std::make_shared<Sprite>(Sprite::Info{.size = {4, 4}}, folder.path() / "none.png");
    const auto neverGives = [&](const SpriteRef& sprite) {
        for (int pause = 0; pause < 10'000 && !reader.idle(); ++pause) {
            const auto read = reader.takeAnyRead();
            if (read && read->first == sprite) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reader.idle();
    };
    reader.readAhead({changed, dropped}, whole);
    changed->edit().at(0, 0) = {0, 255, 0, 255};
    EXPECT_TRUE(neverGives(changed));
    reader.readAhead({dropped}, whole);
    reader.readAhead({}, whole);
    EXPECT_TRUE(neverGives(dropped));
    EXPECT_FALSE(reader.take(missing));

    // Read ahead, a file that cannot be read comes out once, without pixels, for the caller to report.
    reader.readAhead({missing}, whole);
    const auto unreadable = waitForAnyRead();
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->first, missing);
    EXPECT_TRUE(unreadable->second.pixels.empty());
    EXPECT_TRUE(reader.idle());

    // A file that cannot be read is left to the caller, who reports it.
    reader.hurry({missing}, whole);
    EXPECT_FALSE(reader.take(missing));
    EXPECT_TRUE(reader.idle());
}

TEST(PictureReaderThreads, ThoseThatCannotStartLeaveTheReadingToTheCaller) {
    const auto withFewThreads = [] {
        // Here a user may run two tasks at most: this one, and maybe one reader. Root is exempt, nobody not.
        if (getuid() == 0 && setuid(65534) != 0) std::_Exit(2);
        const rlimit two{2, 2};
        setrlimit(RLIMIT_NPROC, &two);
        const SpriteRef missing = std::make_shared<Sprite>(Sprite::Info{.size = {4, 4}}, "/none.png");
        PictureReader reader;
        reader.hurry({missing}, PictureReaderTest::whole);
        std::_Exit(reader.take(missing) ? 1 : 0);
    };
    EXPECT_EXIT(withFewThreads(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace sb
