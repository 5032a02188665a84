/*
 * Tests the bake as a whole: which names the index gives a source, what becomes of files already
 * in the output folder, and how faults come back at a later bake. Each test writes sources, bakes,
 * and then reads the index or the output files. Several bake again after a change, since what an
 * earlier bake left behind is part of what they check.
 */
#include "bake_fixture.h"
#include "engine/base/error.h"

namespace sb::bake {
namespace {

TEST_F(BakeTest, TemplatesAreListedUnderAllTheirNames) {
    write("levels/03/scene1.yaml", "as: Prefabs/first");
    write("levels/03/parts/lid.yaml", "as: [a, b]");
    write("levels/03/walkthrough.yaml", "- tap");
    bake();
    // A template is listed by its path, by each name under "as", and a level's scene also by its
    // game name, where folder 03 becomes game3. The lines are in byte order, so the capital P
    // comes first. The walkthrough is not listed.
    EXPECT_EQ(baked("index.tsv"),
              "template\tPrefabs/first\tlevels/03/scene1.yaml\n"
              "template\ta\tlevels/03/parts/lid.yaml\n"
              "template\tb\tlevels/03/parts/lid.yaml\n"
              "template\tgame3/scene/scene1\tlevels/03/scene1.yaml\n"
              "template\tlevels/03/parts/lid\tlevels/03/parts/lid.yaml\n"
              "template\tlevels/03/scene1\tlevels/03/scene1.yaml\n");
}

TEST_F(BakeTest, ADraftLevelIsMissingForTheGame) {
    write("levels/05/scene1.yaml", "name: view");
    write("levels/05/walkthrough.yaml", "draft: true\npages: {}\n");
    bake();
    // A draft loses only the game name; the entry by path stays.
    EXPECT_EQ(baked("index.tsv"), "template\tlevels/05/scene1\tlevels/05/scene1.yaml\n");

    write("levels/05/walkthrough.yaml", "draft: false\npages: {}\n");
    bake();
    EXPECT_EQ(listed("template game5/scene/scene1"), "levels/05/scene1.yaml");
}

TEST_F(BakeTest, StaleFilesGoDamagedOnesReturnAndHintPicturesStay) {
    write("old/a.txt", "a");
    write("help/panel.yaml", "name: panel");
    write("b.txt", "b");
    bake();
    writeFile(options.out / "help/1/1.jpg", "hint");
    writeFile(options.out / "help.tsv", "hints");
    // The source has not changed, so the bake has to notice the damage in the output file itself.
    writeFile(options.out / "b.txt", "damaged");
    bake();
    EXPECT_EQ(baked("b.txt"), "b");

    std::filesystem::remove(options.assets / "old/a.txt");
    std::filesystem::remove(options.assets / "help/panel.yaml");
    bake();
    EXPECT_EQ(baked("index.tsv"), "text\tb\tb.txt\n");
    // The folder "old" goes with its last file, while "help" has to stay for the hint pictures
    // that were put there without a source.
    EXPECT_FALSE(isBaked("old") || isBaked("help/panel.yaml"));
    EXPECT_TRUE(isBaked("help/1/1.jpg") && isBaked("help.tsv"));
}

TEST_F(BakeTest, AFolderOfOtherFilesIsNotTakenOver) {
    write("a.txt", "a");
    writeFile(options.out / "letter.txt", "precious");
    // The output folder holds a file but no sign of an earlier bake, so the bake refuses it and
    // the file keeps its contents.
    EXPECT_THROW(bakeAll(options), Error);
    EXPECT_EQ(baked("letter.txt"), "precious");
}

TEST_F(BakeTest, FaultsAreReportedAtEveryBake) {
    expectReported({{"a.yaml", "name: a\nat: [1, 2}\n", ":2: "},
                    {"b.yaml", "name: b\nas: ../b", ":2: \"../b\" cannot name"},
                    {"c.png", "", ": not a kind of source"}});
    // Nothing was edited in between, so the same three faults must come again.
    EXPECT_EQ(bakeAll(options).problems.size(), 3U);

    write("d.yaml", "as: same");
    write("e.yaml", "as: same");
    // The three older faults are still reported too, so this looks for one match among the
    // problems.
    EXPECT_THAT(bakeAll(options).problems, testing::Contains(testing::HasSubstr("\"same\" is also made at")));
}

}  // namespace
}  // namespace sb::bake
