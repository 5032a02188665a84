/*
 * Checks what happens when a level or the game ends: registering endings, the steps that play the
 * closing sequences, and the rolling credits. Registered endings are names joined by commas under
 * EndEventKey, and the gallery and its news dot both go by them. Most tests spawn a small
 * component directly and follow it through time, watching whether it is still active, where its
 * content stands, or whether it still exists.
 */
#include "core/panels/panel_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "screens/story_test.h"

namespace sb {
namespace {

class Endings : public StoryTest {
protected:
    Object& start(const std::string& yaml) {
        Object& object = spawn(yaml);
        // Two frames let the new object start and act before a caller checks it.
        runFrames(2);
        return object;
    }
    // A new news object is spawned for each question, so the answer comes from what is stored and
    // not from an earlier dot.
    bool hasNews() { return start("use: ui/endings/news").find("dot")->active(); }
};

TEST_F(Endings, AnEndingIsNewsUntilTheGalleryHasShownIt) {
    EXPECT_FALSE(hasNews());
    // The repeated bad_air is stored once, while air is added although bad_air contains it: names
    // are compared whole.
    for (const char* key : {"bad_air", "bad_air", "air"}) {
        start(fmt::format("AddEndEventImage: {{eventName: {}}}", key));
    }
    EXPECT_EQ(prefs().getString("EndEventKey"), "bad_air,air");
    EXPECT_TRUE(hasNews());

    PanelManager::openOnLayer("ui/endings/gallery", layer::ui);
    // Showing the gallery is what makes the endings old news, so the dot is gone below without any
    // entry being tapped.
    settle();
    EXPECT_TRUE(isShown("endings/bad_air"));
    EXPECT_FALSE(isShown("endings/signed"));
    EXPECT_FALSE(hasNews());
}

TEST_F(Endings, ANamedAchievementRegistersTheEndingsOfItsLevel) {
    const struct {
        int level;
        const char* achievement;
        const char* endings;
    } cases[] = {{1, "打电话猝死", "白天打电话,心动"}, {2, "高空坠物", "晚上坠落"}, {3, "高空坠物", ""}};
    for (const auto& [level, achievement, endings] : cases) {
        prefs().remove("EndEventKey");
        GameManager::cur_level = level;
        EXPECT_FALSE(start(fmt::format("showCJPanel: {{CJName: {}, 完成后是否隐藏自己: true}}", achievement))
                         .active());
        EXPECT_EQ(prefs().getString("EndEventKey"), endings);
    }
}

TEST_F(Endings, EachSequenceStepCompletesInItsOwnTime) {
    addTemplate("cut", "{animCB: {}, KeyframeClip: {length: 3, onEnd: {call: OverCB}}}");
    // Each text is left without its closing brace, since the loop adds the option that hides the
    // object on completion. Being active thus means not completed yet: a step of 3 seconds must be
    // active at 2.8 and gone at 3.2.
    const std::pair<const char*, double> steps[] = {
        {"showAnim: {path: cut, time: 1", 1},
        {"showAnimHasCB: {path: cut", 3},
        {"showOverText2: {text: ., posy: 50, time: 2", 2},
        {"showAnimOverText: {infoID: 20090", 4},
    };
    for (const auto& [step, seconds] : steps) {
        const Object& object = start(std::string(step) + ", 完成后是否隐藏自己: true}");
        wait(seconds - 0.2);
        EXPECT_TRUE(object.active()) << step;
        wait(0.4);
        EXPECT_FALSE(object.active()) << step;
    }
}

TEST_F(Endings, TheEpilogueWaitsWhileHeldAndEndsWithItsButtonInReach) {
    start("showAnimOverText: {infoID: 20090}");
    // The game counts as passed as soon as the epilogue starts, not when it has been read to its
    // end.
    EXPECT_EQ(GameManager::GetIsPassOver(), 1);
    wait(2);
    const Object& content = shown("origin/content");
    const float before = content.position.y;
    // Three seconds of holding must leave the text where it was, within 4 units. Afterwards it
    // moves on at 28 units a second, so 2 seconds bring it 56 further, with no jump to catch up.
    hold(Vec2{0, 0}, 3);
    EXPECT_NEAR(content.position.y, before, 4);
    wait(2);
    EXPECT_NEAR(content.position.y, before + 2 * 28, 4);

    // A minute is enough for the text to roll to its end, where the button must be in reach and
    // lead to the office.
    wait(60);
    tap("content/pass");
    EXPECT_EQ(GameManager::wantGoToSceneName, "office");
}

TEST_F(Endings, ARollWithoutSpeedStandsStillAndEitherButtonHidesBoth) {
    openCloseUp(R"(
      - name: roll
        showAD: {content: content, speed: 0, zhichiBtn: one, guanwanBtn: two}
        children: [{name: content}, {name: one, size: 80, Hotspot: {}}, {name: two}]
    )");
    // Only the first button is tapped, and the second must disappear with it.
    tap("roll/one");
    wait(1);
    EXPECT_EQ(shown("roll/content").position.y, 0);
    EXPECT_FALSE(isShown("roll/one") || isShown("roll/two"));
}

TEST_F(Endings, ASlideshowShowsEachPictureAndThenDestroysItself) {
    const Handle<Object> slides =
        start("{Image: {}, showOverImage: {images: [avatar/1, default], fadeSpeed: 0.5, showSpeed: 2}}");
    const SpriteRef first = slides->get<Image>()->sprite;
    // With two pictures, each shown for 2 seconds, and a fade of 0.5, the first is still there at
    // 2.3 seconds, the second at 4.3, and by 4.7 the object has destroyed itself.
    wait(2.3);
    EXPECT_EQ(slides->get<Image>()->sprite, first);
    wait(2);
    EXPECT_NE(slides->get<Image>()->sprite, first);
    wait(0.4);
    EXPECT_FALSE(slides);

    // Without pictures there is nothing to wait for, so the object goes within two frames.
    const Handle<Object> empty = spawn("{Image: {}, showOverImage: {}}");
    runFrames(2);
    EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace sb
