/*
 * Draws an outlined image straight into a list, without a scene, and checks the order, colour and
 * reach of the outline, then that the bare picture remains once it is switched off.
 */
#include "engine/ui/image_effects.h"

#include "engine/graphics/draw_list.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace sb {
namespace {

using ImageEffects = EngineTest;

TEST_F(ImageEffects, LieBehindThePictureAndFadeWithIt) {
    const Object& picture = spawn("{size: 100, Image: {}, Outline: {distance: 6, color: '#ff0000'}}");
    const auto drawn = [&] {
        DrawList list;
        list.reset(1);
        picture.get<Image>()->draw(list, {}, {1, 1, 1, 0.5f});
        return list;
    };

    const DrawList outlined = drawn();
    EXPECT_THAT(outlined.vertices().front().color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(outlined.batches().back().silhouette);
    float top = 0;
    for (const Vertex& vertex : outlined.vertices()) top = std::max(top, vertex.position.y);
    // Half the picture's height plus the outline's distance: 50 + 6.
    EXPECT_FLOAT_EQ(top, 56);

    setOutlined(picture, false);
    // One quad is left, the picture's own.
    EXPECT_EQ(drawn().vertices().size(), 4u);
}

}  // namespace
}  // namespace sb
