
/*
 * Drives controls with raw input and checks what they announce, where their parts end up and what
 * they draw. The tests spawn small YAML trees, attach listeners and then post events through act,
 * drag or tap, each of which runs a frame before it returns, so results can be read straight away.
 * Objects lie around their centre, and the expected positions are worked out from there.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace sb {
namespace {

class ControlsTest : public UiTest {
protected:
    void write(const std::string& text) { act({.type = InputEvent::Type::Text, .text = text}); }
    void press(Key key) { act({.type = KeyDown, .key = key}); }
};

TEST_F(ControlsTest, AButtonKeepsItsActionsWhenCodeClearsItsListeners) {
    Object& object = spawn(
        "{size: 100, Image: {}, Button: {onClick: {show: lamp}}, children: [{name: lamp, active: false}]}");
    Button& button = *object.get<Button>();
    int clicks = 0;
    // This listener has to go, while the show action from the template has to stay. A count of 11
    // would betray the first, an inactive lamp the second.
    button.clicked.add({&object, [&] { clicks += 10; }});
    button.clicked.clear();
    button.clicked.add({&object, [&] { ++clicks; }});
    act({PointerDown, {}});
    EXPECT_LT(drawn().vertices()[0].color.r, 1);
    act({PointerUp, {}});
    EXPECT_EQ(drawn().vertices()[0].color, Color::white);
    EXPECT_TRUE(object.find("lamp")->active());
    button.interactable = false;
    tap({});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndAnnouncesOnlyChanges) {
    Object& object =
        spawn("{at: [100, 0], size: [100, 40], scale: 2, Slider: {max: 10}, children: [{name: handle}]}");
    Slider& slider = *object.get<Slider>();
    List<float> values;
    slider.changed.add({&object, [&](float value) { values.push_back(value); }});
    // At scale 2 the slider spans x from 0 to 200, so the press at 50 gives 10 * 50 / 200 = 2.5.
    // The move to 275 is past the end and is held at 10, and the move to 500 changes nothing, so
    // it isn't announced.
    drag({50, 0}, {500, 200});
    EXPECT_EQ(values, (List<float>{2.5f, 10}));
    EXPECT_EQ(object.find("handle")->position.x, 50);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAndEndsEachEditOnce) {
    Object& object = spawn("{size: [200, 40], InputField: {characterLimit: 3}}");
    InputField& field = *object.get<InputField>();
    List<std::string> ended;
    field.editEnded.add({&object, [&](const std::string& text) { ended.push_back(text); }});
    // The field has not been tapped yet, so this text must go nowhere.
    write("x");
    tap({});
    EXPECT_TRUE(input().wantsText());
    // The limit counts characters, not bytes, and leaves 七つの. Left puts the caret before の,
    // Backspace takes つ, and the next letter makes 七aの.
    write("七つの鐘");
    press(Key::Left);
    press(Key::Backspace);
    write("a");
    press(Key::Enter);
    EXPECT_FALSE(input().wantsText());
    // A tap outside the field would end an edit, but Enter has already done so, and no second
    // announcement may follow.
    tap({300, 0});

    field.digitsOnly = true;
    tap({});
    write("4b2");
    tap({300, 0});
    // A disabled field takes neither the tap nor the text, so "42" stays.
    field.setEnabled(false);
    tap({});
    write("1");
    EXPECT_EQ(ended, (List<std::string>{"七aの", "42"}));
    EXPECT_EQ(field.text, "42");
}

TEST_F(ControlsTest, AScrollViewDragsGlidesAndStopsAtTheEndsOfAGrowingList) {
    Object& object = spawn(R"(
size: 200
ScrollView: {horizontal: false}
children:
  - name: Viewport
    size: 200
    children:
      - name: Content
        pivot: [0.5, 1]
        ListLayout: {fit: true}
        children: [{name: $i, repeat: {count: 6}, size: 100, Hotspot: {}, Button: {onClick: {hide: .}}}]
)");
    ScrollView& view = *object.get<ScrollView>();
    Object& content = *view.content;
    runFrames();
    EXPECT_EQ(hitAt({0, 50}), "1");
    // The content starts with its top at y = 100 and follows the pointer up by 80, hence at least
    // 180 below. The drag also cancels the click that would have hidden the first child.
    drag({0, 10}, {20, 90});
    EXPECT_TRUE(content.child(0).active());
    const Vec2 released = content.position;
    EXPECT_EQ(released.x, 0);
    EXPECT_GE(released.y, 180);
    wait(3);
    EXPECT_GT(content.position.y, released.y + 50);

    content.child(0).copyTo(content).name = "new";
    // No frame runs between the copy and this call, so the scroll range must already count the
    // seventh child, or "new" would not be at the bottom.
    view.setNormalizedPosition({0, 0});
    EXPECT_EQ(hitAt({0, -50}), "new");
    int changes = 0;
    // This frame passes before the listener is added, so that only the wheel's change is counted.
    runFrames();
    view.changed.add({&object, [&] { ++changes; }});
    act({.type = Wheel, .wheel = {0, 50}});
    runFrames(3);
    EXPECT_EQ(view.normalizedPosition().y, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, ALayoutClosesItsGapsInTheFrameInWhichTheyOpen) {
    // Three of the five items remain, and "5" is the last. In the plain row, centres start at -110
    // + 20 = -90 and step by 40 + 10, giving -90, -40, 10. Fitted to its items, the column is 3 *
    // 20 + 2 * 10 = 80 high, so its centres are 30, 0, -30.
    const std::pair<std::string, Vec2> lastPlaces[] = {
        {"kind: Row", {10, 0}},
        {"kind: Row, centred: true", {50, 0}},
        {"kind: Column", {0, 30}},
        {"kind: Column, fit: true", {0, -30}},
        {"kind: Grid, columns: 2", {-90, 60}},
        {"kind: Grid, padding: [60, 0]", {-30, 60}},
    };
    for (const auto& [fields, place] : lastPlaces) {
        Object& list = spawn("{size: [220, 200], ListLayout: {spacing: 10, " + fields +
                             "}, children: [{name: $i, repeat: {count: 5}, size: [40, 20]}]}");
        list.child(0).destroy();
        list.child(1).hide();
        runFrames();
        EXPECT_THAT(list.find("5")->position, IsNear(place)) << fields;
    }
}

TEST_F(ControlsTest, ATextIsMeasuredAtOnceAndShrinksOnlyAsFarAsAllowed) {
    // The qualifier is needed because UiTest brings in the event type Text, which hides the
    // component's name here.
    auto& text = *spawn("{size: [200, 40], Text: {text: Bell}}").get<sb::Text>();
    const float oneLine = text.preferredHeight();
    text.text = "Seven bells in the middle watch";
    EXPECT_GT(text.preferredHeight(), oneLine * 1.5f);
    text.minSize = 22;
    EXPECT_TRUE(text.overflows());
    text.minSize = 10;
    EXPECT_FALSE(text.overflows());
}

TEST_F(ControlsTest, AnAudioSourcePlaysOneVoiceUntilItIsHidden) {
    audio().addSilentClip("hum", 1);
    Object& object = spawn("AudioSource: {clip: hum, loop: true, playOnEnable: true}");
    // playOnEnable has already started the clip, so this second start must not add a voice. The
    // loop keeps it sounding through the wait.
    object.get<AudioSource>()->play();
    object.get<AudioSource>()->setVolume(0.5f);
    wait(2);
    ASSERT_EQ(audio().playing().size(), 1);
    EXPECT_EQ(audio().playing()[0].volume, 0.5f);
    object.hide();
    EXPECT_TRUE(audio().playing().empty());
}

// A window is redrawn only when its list changes.
TEST_F(ControlsTest, TheGalleryDrawsTheSameWhileNothingHappens) {
    ASSERT_TRUE(templates().instantiate("controls", {}));
    runFrames();
    drawn();  // Fills the glyph atlas.
    const DrawList first = drawn();
    wait(1);
    // Without this check, two empty lists would pass as equal.
    EXPECT_FALSE(first.vertices().empty());
    EXPECT_TRUE(drawn() == first);
}

}  // namespace
}  // namespace sb
