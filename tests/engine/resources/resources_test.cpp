/*
 * Looks up pictures, templates and texts in baked folders that each test writes for itself. A test
 * puts tab-separated index lines and files below a temporary folder, builds a Resources over one
 * or more such roots, then asks by name. The index is checked at construction, while a file's
 * contents matter once they are asked for, so tests can withhold or add files in between.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <span>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/log.h"
#include "engine/resources/picture_codec.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ResourcesTest : testing::Test {
    // Replaces earlier contents, so a test can write the same index again. The stream has closed
    // before the path is returned.
    std::filesystem::path write(const std::string& file, std::string_view bytes) {
        std::filesystem::create_directories((folder.path() / file).parent_path());
        std::ofstream(folder.path() / file, std::ios::binary) << bytes;
        return folder.path() / file;
    }
    std::string root(const std::string& name) { return folder.path() / name; }

    TempFolder folder;
};

TEST_F(ResourcesTest, FindsEachKindByAnyOfItsNamesAndLaterRootsWin) {
    write("base/index.tsv",
          "picture\troom/key\troom/key.png\t40\t20\t-5.5\t7\t1\t2\t3\t4\n"
          "picture\twpl/key\troom/key.png\t40\t20\t-5.5\t7\t1\t2\t3\t4\n"
          "template\tPrefabs/talk\tui/talk.yaml\n"
          "text\tcredits\tcredits.txt\n");
    write("base/ui/talk.yaml", "name: talk");
    write("base/credits.txt", "old");
    write("extra/more.tsv", "text\tcredits\tcredits.txt\n");
    write("extra/credits.txt", "new");
    Resources all({root("base"), root("absent"), root("extra")});

    // No room/key.png exists here: size, origin and border come from the index line alone. Two
    // lines that name one file share one sprite.
    const SpriteRef key = all.sprite("wpl/key");
    ASSERT_TRUE(key);
    EXPECT_EQ(key, all.sprite("room/key"));
    EXPECT_EQ(key->name(), "key");
    EXPECT_EQ(key->size(), (Vec2{40, 20}));
    EXPECT_EQ(key->origin(), (Vec2{-5.5f, 7}));
    EXPECT_EQ(key->border(), (Border{.left = 1, .top = 2, .right = 3, .bottom = 4}));
    EXPECT_THAT(all.names(ResourceKind::Picture), ElementsAre("room/key", "wpl/key"));
    EXPECT_EQ(all.text("credits"), "new");
    // An alias leads to the file, so the answer carries the file's own path, ui/talk, and not the
    // name that was asked for.
    EXPECT_THAT(all.templateSource("Prefabs/talk").value(),
                testing::FieldsAre("name: talk", "ui/talk", "ui/talk.yaml"));
    all.addName(ResourceKind::Template, "game5/scene/talk", "Prefabs/talk");
    EXPECT_THAT(all.templateSource("game5/scene/talk").value(),
                testing::FieldsAre("name: talk", "ui/talk", "ui/talk.yaml"));
    EXPECT_THROW(all.addName(ResourceKind::Template, "game5/scene/x", "Prefabs/none"), Error);
    for (const char* name : {"room/lock", "credits", "room/../room/key", "/room/key", "room\\key"}) {
        EXPECT_FALSE(all.sprite(name)) << name;
    }
}

TEST_F(ResourcesTest, RefusesAMissingBakeAndIndexLinesThatAreBrokenOrLeadOutside) {
    const auto load = [&] { Resources all({root("r")}); };
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("no baked resources")));
    for (const char* line : {"text\ta\t../secret", "text\ta\t/etc/passwd", "text\ta\tx\\y", "text\t../a\ta",
                             "text\ta", "video\ta\ta", "picture\ta\ta.png\t1\t2"}) {
        // The first line is good, so the 2 in the message shows that lines are counted up to the
        // broken one.
        write("r/index.tsv", std::string("text\tfine\tfine.txt\n") + line);
        EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("index.tsv:2"))) << line;
    }
}

TEST_F(ResourcesTest, AFileThatIsNoPlainFileOrIsHugeIsRefusedAtOnce) {
    write("r/index.tsv", "text\thuge\thuge.txt\ntext\tpipe\tpipe.txt\n");
    // This gives the file an apparent size of 40 GiB without writing any data. Opening a pipe that
    // has no writer would block, so both files have to be refused before an ordinary read begins.
    std::filesystem::resize_file(write("r/huge.txt", ""), std::uintmax_t{40} << 30);
    mkfifo(root("r/pipe.txt").c_str(), S_IRUSR | S_IWUSR);
    Resources all({root("r")});
    for (const char* name : {"huge", "pipe"}) {
        EXPECT_THAT([&] { all.text(name); }, ThrowsMessage<Error>(HasSubstr("cannot be read"))) << name;
    }
}

TEST_F(ResourcesTest, ReadsAPictureOnlyWhenAskedAndFreesItOnlyWhenUnused) {
    write("r/index.tsv",
          "picture\ta\ta.png\t8\t8\t0\t0\t0\t0\t0\t0\npicture\tb\tb.png\t8\t8\t0\t0\t0\t0\t0\t0\n");
    Resources all({root("r")});
    int errors = 0;
    const log::Listener listener(
        [&](const log::Entry& entry) { errors += entry.level == log::Level::Error; });
    // The sprite is taken before a.png exists, so its pixels can first be read when alphaAt asks.
    // There (0, 1) is the top left corner, as y grows upwards, and a point outside 0 to 1 hits
    // nothing.
    const SpriteRef held = all.sprite("a");

    Pixels topLeftOnly(2, 2);
    topLeftOnly.at(0, 0).a = 255;
    write("r/a.png", encodePng(topLeftOnly));
    EXPECT_EQ(held->alphaAt({0, 1}), 1);
    EXPECT_EQ(held->alphaAt({0.25f, 0.25f}), 0);
    EXPECT_EQ(held->alphaAt({-0.1f, 1}), 0);
    EXPECT_EQ(errors, 0);
    // A damaged picture is seen, so that a damaged backdrop is no black screen, but is hit nowhere.
    {
        // b.png is never written. The first question logs one error and the later ones must add
        // none. This reference ends with the block, so that freeUnused finds nobody holding b.
        const SpriteRef damaged = all.sprite("b");
        EXPECT_EQ(damaged->alphaAt({0.5f, 0.5f}), 0);
        EXPECT_EQ(errors, 1);
        for (const Pixels& shown : {damaged->pixels(), damaged->copyOfPixels().pixels}) {
            EXPECT_TRUE(std::ranges::all_of(std::span(shown.data(), shown.count()), [](Rgba pixel) {
                return pixel.a == 255 && pixel.r + pixel.g + pixel.b > 0;
            }));
        }
        EXPECT_EQ(errors, 1);
    }

    const std::weak_ptr<Sprite> dropped = all.sprite("b");
    all.addSprite("made", {4, 4});
    all.freeUnused();
    EXPECT_TRUE(dropped.expired());
    // held still refers to a. Nobody holds made, but it has no file to be read from again, so it
    // must stay too.
    EXPECT_EQ(all.sprite("a"), held);
    EXPECT_EQ(all.sprite("made")->size(), (Vec2{4, 4}));
}

}  // namespace
}  // namespace sb
