/*
 * Checks which pictures the forecast lists for the templates that are expected next. Calls to
 * expect replace the templates of one group, either the unnamed one or "items", and pictures joins
 * the groups into one list. Shown pictures come before hidden ones, larger before smaller, and
 * small ones are left out.
 */
#include "engine/ui/forecast.h"

#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace sb {
namespace {

using ForecastTest = EngineTest;

TEST_F(ForecastTest, ListsTheLargeShownPicturesThenTheHiddenAndKeepsNoneAlive) {
    const SpriteRef door = resources().addSprite("door", {300, 400});
    const SpriteRef wall = resources().addSprite("wall", {1136, 640});
    resources().addSprite("key", {60, 60});
    const SpriteRef inside = resources().addSprite("inside", {600, 600});
    resources().addTemplate("locker", R"(
children:
  - {name: door, image: door, children: [{name: key, image: key}]}
  - {name: open, active: false, children: [{name: inside, image: inside}]}
)");
    resources().addTemplate("room", "image: wall");
    resources().addTemplate("faulty", "NoSuchClass: {}");

    // A template that fails to build and one that doesn't exist are passed over, and the room
    // after them is still listed. The 60 by 60 key is too small to appear.
    forecast().expect({"locker", "faulty", "missing", "room"});
    // A component may show what its template hides as soon as it starts.
    EXPECT_THAT(forecast().pictures(), testing::ElementsAre(wall, door, inside));
    resources().addTemplate("cupboard", "image: inside");
    forecast().expect({"cupboard"}, "items");
    // The cupboard shows what the locker hides, so "inside" moves up among the shown pictures,
    // where 600 * 600 beats the door's 300 * 400.
    EXPECT_THAT(forecast().pictures(), testing::ElementsAre(wall, inside, door));
    forecast().expect({}, "items");

    resources().addTemplate("baked", "image: ui/title/art");
    forecast().expect({"baked"});
    EXPECT_FALSE(forecast().pictures().empty());
    // Nothing in the test holds this art, so it goes with its template. A forecast that kept a
    // reference would still list it.
    templates().freeUnused();
    EXPECT_TRUE(forecast().pictures().empty());
}

TEST_F(ForecastTest, JoinsTheOpenersEachPictureOnceBuildsAsManyAsAskedAndEndsOneWithNothing) {
    const SpriteRef wall = resources().addSprite("wall", {1136, 640});
    const SpriteRef box = resources().addSprite("box", {400, 400});
    const SpriteRef note = resources().addSprite("note", {300, 300});
    resources().addTemplate("room", "image: wall");
    resources().addTemplate("boxViewer",
                            "children: [{name: backdrop, image: wall}, {name: box, image: box}]");
    resources().addTemplate("noteViewer", "image: note");

    forecast().expect({"room"});
    forecast().expect({"noteViewer", "boxViewer"}, "items");
    // The view expected first is built first.
    EXPECT_THAT(forecast().pictures(1), testing::ElementsAre(wall));
    EXPECT_THAT(forecast().pictures(0), testing::ElementsAre(wall));
    EXPECT_THAT(forecast().pictures(1), testing::ElementsAre(wall, note));
    // The wall is both the room's image and a backdrop, yet it is listed once.
    EXPECT_THAT(forecast().pictures(), testing::ElementsAre(wall, box, note));

    forecast().expect({"noteViewer"}, "items");
    // Expecting a group anew discards what was built for it, even for a view that was in it
    // before.
    EXPECT_THAT(forecast().pictures(0), testing::ElementsAre(wall));
    EXPECT_THAT(forecast().pictures(), testing::ElementsAre(wall, note));
    forecast().expect({}, "items");
    EXPECT_THAT(forecast().pictures(), testing::ElementsAre(wall));
}

}  // namespace
}  // namespace sb
