/*
 * Checks that drawing order and tap order agree, and what makes an object catch a tap at all.
 * Scenes are spawned from YAML, then probed by hitAt, which gives the name of the object hit or
 * nothing, and by drawn, which gives the vertices from back to front. The last test asks the tap
 * finder for points where an object isn't covered.
 */
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/tap_finder.h"
#include "ui_test.h"

namespace sb {
namespace {

using StackingTest = UiTest;

TEST_F(StackingTest, WhatCatchesATap) {
    // The probe is at x = 30. A width of 10 reaches only to 5, but turned by 90 degrees the height
    // of 100 reaches to 50. Being invisible doesn't stop a tap, while a scale of 0 leaves no area
    // to hit.
    const std::pair<std::string, bool> cases[] = {
        {"size: 100, color: '#ffffff00'", true},
        {"size: 100, Image: {}, Group: {alpha: 0}", true},
        {"size: 100, Image: {}, scale: [-1, 1]", true},
        {"size: [10, 100], Image: {}, angle: 90", true},
        {"size: [10, 100], Image: {}", false},
        {"size: 100, Image: {}, scale: [1, 0]", false},
        {"size: 100, Image: {hit: false}", false},
        {"size: 100, Image: {enabled: false}", false},
        {"size: 100, Text: {text: words}", false},
        {"Group: {blocksTaps: false}, children: [{name: a, size: 100, Image: {}}]", false},
        {"size: 20, Clip: {}, children: [{name: a, size: 100, Image: {}}]", false},
    };
    for (const auto& [yaml, caught] : cases) {
        Object& object = spawn("{name: a, " + yaml + "}");
        EXPECT_EQ(hitAt({30, 0}), caught ? "a" : "") << yaml;
        // Removed at once, so that it can't catch the next case's tap.
        object.destroyNow();
    }
}

TEST_F(StackingTest, TheAlphaThresholdFollowsThePictureThroughAMirror) {
    Object& object = spawn("{name: a, size: 100, Image: {alphaHitThreshold: 0.5}}");
    Pixels half(2, 1);
    // Only the left pixel is opaque, so only the left half passes the threshold until the mirror
    // swaps the sides.
    half.at(0, 0) = {255, 255, 255, 255};
    object.get<Image>()->sprite = std::make_shared<Sprite>(half);
    EXPECT_EQ(hitAt({-30, 0}) + "|" + hitAt({30, 0}), "a|");
    object.scale.x = -1;
    EXPECT_EQ(hitAt({-30, 0}) + "|" + hitAt({30, 0}), "|a");
}

TEST_F(StackingTest, LayersThenSortingThenTheTreeOrderBothDrawingAndHits) {
    resources().addSprite("dot", {100, 100});
    Object& root = spawn(R"(
children:
  - {name: top, Layer: {order: 1}, children: [{name: e, at: [5, 0], size: 100, Image: {}}]}
  - {name: d, at: [4, 0], SpriteRenderer: {sprite: dot, sortingOrder: 3, hit: true}}
  - {name: b, at: [2, 0], size: 100, Image: {}}
  - {name: c, at: [3, 0], size: 100, Image: {}}
  - {name: a, at: [1, 0], SpriteRenderer: {sprite: dot, sortingLayer: Background, sortingOrder: 9, hit: true}}
)");
    const DrawList list = drawn();
    ASSERT_EQ(list.vertices().size(), 20u);
    // Each quad has four vertices and starts at its left edge. The objects stand at x = 1 to 5
    // from back to front, so the edges run from 1 - 50 = -49 to -45. The sorting layer outranks
    // the order: a lies at the back despite its 9.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.vertices()[i * 4].position.x, i - 49);
    for (const char* path : {"top/e", "d", "c", "b", "a"}) {
        EXPECT_EQ(hitAt({}), root.find(path)->name);
        // Hiding the front object lets the next round reach the one behind it.
        root.find(path)->hide();
    }
}

TEST_F(StackingTest, GroupsMultiplyAndAClipEndsWithItsSubtree) {
    spawn(
        "{size: 20, Clip: {}, Group: {alpha: 0.5}, children: [{name: a, size: 99, Image: {}, Group: {alpha: "
        "0.5}}]}");
    spawn("{size: 99, Image: {}}");
    const DrawList list = drawn();
    // The change of clip splits the batches. The second object is outside the clipped subtree, so
    // it gets the whole canvas and full alpha, while a has 0.5 * 0.5 = 0.25.
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].clip, Rect::around({}, {20, 20}));
    EXPECT_EQ(list.batches()[1].clip, wholeCanvas);
    EXPECT_EQ(list.vertices().front().color.a, 0.25f);
    EXPECT_EQ(list.vertices().back().color.a, 1);
}

TEST_F(StackingTest, TheTapFinderFindsASliverAndNothingThatIsCovered) {
    Object& panel = spawn(
        "{size: 200, Hotspot: {}, Button: {}, children: [{name: ok, size: 180, Hotspot: {}, Button: {}}]}");
    // The child leaves a border of only (200 - 180) / 2 = 10 free around the panel.
    const std::optional<Vec2> edge = TapFinder().pointOn(panel);
    ASSERT_TRUE(edge);
    EXPECT_TRUE(TapFinder().receiverAt(*edge) == panel);
    EXPECT_EQ(TapFinder().tappable().size(), 2);
    // This covers both buttons and is not listed itself, as it has no Button.
    spawn("{size: 300, Hotspot: {}}");
    EXPECT_FALSE(TapFinder().pointOn(panel));
    EXPECT_TRUE(TapFinder().tappable().empty());
}

}  // namespace
}  // namespace sb
