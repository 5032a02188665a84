/*
 * Checks the HUD of a level: the bar of item slots, the captions and viewers of items, the buttons
 * and the timed prompt. The fixture enters a level, and the tests then give, select and use items
 * as the game does, or tap and drag on the screen. Results are read from the visible objects, from
 * the saved item counts and from probes that stand in for the caption and the plain viewer.
 * Several tests enter the level again or restart the game to see what is kept.
 */
#include "core/hud/hud.h"

#include "core/game/collaborators.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/forecast.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace sb {
namespace {

using testing::ElementsAre, testing::HasSubstr;

/// Counts how often it is asked to show the selected item.
class ViewerProbe final : public Component, public ItemCaption {
public:
    static void describe(Schema<ViewerProbe>& schema) { schema.method("show", &ViewerProbe::show); }
    void show() override { shownItems.push_back(gameSceneManager::instance->selectedItem()); }

    List<std::string> shownItems;
};
SB_COMPONENT(ViewerProbe);

class Hud : public GameTest {
protected:
    Hud() {
        // Both templates are registered before the level is entered, so that the probes are there
        // whenever the HUD asks for them.
        addTemplate("Event_zhi", "ViewerProbe: {}");
        addTemplate("common/itemName", "ViewerProbe: {}");
        enterLevel();
    }

    // Fetched anew on each call, because tests enter the level again and a stored reference could
    // then point to a HUD that is gone.
    Object& hud() { return uiManager::instance->object(); }
    Object& slotList() { return hud().find("itemRoot/root/Viewport/root"); }
    // Spells the bar from top to bottom, with a dash for an empty slot: three items in six slots
    // read "abc---". A slot counts as filled when its "daoju" child is active.
    std::string slotNames() {
        std::string names;
        for (const Object& slot : slotList().children())
            names += slot.find("daoju")->active() ? slot.name : "-";
        return names;
    }
    void giveEach(const std::string& letters) {
        for (const char letter : letters) give({letter});
    }
    void look(const std::string& item) {
        select(item);
        tap("look");
    }
};

TEST_F(Hud, AnItemIsSavedAtOnceAndGetsItsSlotWhenItsFlightEnds) {
    giveEach("abc");
    forgetSounds();
    Object& lying =
        spawn("{name: lying, at: [-200, -100], size: 300, color: '#ffffff', Timedestory: {time: 0.1}}");
    // Saves the count at once and sends a copy of the object to the bar. The original destroys
    // itself after 0.1 seconds, so a copy that took over that behaviour would be gone long before
    // its flight ends.
    level().getItem(lying, "d", 2);
    const Handle<Object> flying = hud().find("lying");
    EXPECT_THAT(flying->worldPosition(), IsNear(Vec2{-200, -100}));
    EXPECT_EQ(SQLManager::GetItemCount("d"), 2);

    wait(0.95);
    ASSERT_TRUE(flying) << "the copy must not behave like what it copies";
    // The flying copy must not catch taps on its way.
    EXPECT_FALSE(flying->get<Image>()->hit);
    // At 0.95 seconds the copy is almost at the fourth slot, which is still empty. The flight ends
    // within the next 0.2 seconds, and then the slot fills.
    EXPECT_LT(distance(flying->position, {513, -100}), 10);
    EXPECT_EQ(slotNames(), "abc---");
    wait(0.2);
    EXPECT_FALSE(flying);
    EXPECT_EQ(slotNames(), "abcd--");
    EXPECT_TRUE(heard("music/getItem"));
}

TEST_F(Hud, AnItemGivenAgainWhileHeldKeepsItsOneSlot) {
    giveEach("ab");
    // Given without an object to fly from. Waiting 1.2 seconds leaves time for a flight, after
    // which there is still one slot and the count is 1, not a sum.
    level().getItem({}, "a", 1);
    wait(1.2);
    EXPECT_EQ(slotNames(), "ab----");
    EXPECT_EQ(SQLManager::GetItemCount("a"), 1);
}

TEST_F(Hud, SelectingShowsOneHighlightTheLookButtonAndForAMomentTheName) {
    giveEach("a");
    give("screwdriver");
    select("a");
    select("screwdriver");
    EXPECT_EQ(level().selectedItem(), "screwdriver");
    EXPECT_TRUE(isShown("screwdriver/Image_jihuo"));
    EXPECT_FALSE(isShown("a/Image_jihuo"));
    EXPECT_TRUE(canReach("look"));
    EXPECT_EQ(shown("caption/root/item/Text").get<Text>()->text, "Screwdriver");
    wait(3);
    EXPECT_FALSE(isShown("caption/root/item"));
}

TEST_F(Hud, AnItemLeavesWithItsLastUseAndTheRestCloseUp) {
    give("a");
    give("b", 2);
    give("c", -1);
    select("b");
    // One of two is used: the item keeps its slot, but the selection is dropped.
    level().useItem("b");
    EXPECT_EQ(slotNames(), "abc---");
    EXPECT_EQ(level().selectedItem(), "");

    select("b");
    // The name passed in belongs to the selected slot itself, which is cleared during this very
    // call because b is used up.
    level().useItem(level().GetSelectOBJ()->name);
    // A count of -1 is not used up, so c keeps its slot. An item that is not held, like z, is
    // merely logged.
    level().useItem("c");
    level().useItem("z");
    EXPECT_EQ(slotNames(), "ac----");
    EXPECT_FALSE(isShown("look"));
    EXPECT_TRUE(wasLogged("没有该道具--z"));
    // After the gap has closed, c is in the second slot and the third is empty, so a tap there
    // selects nothing.
    tap(slotList().child(2));
    EXPECT_EQ(level().selectedItem(), "");
    tap(slotList().child(1));
    EXPECT_EQ(level().selectedItem(), "c");
}

TEST_F(Hud, TheNameOfAnItemGoesWithItsLastUse) {
    give("a", 2);
    for (const bool usedUp : {false, true}) {
        select("a");
        level().useItem("a");
        runFrames();
        // The first use leaves one item and its caption stays; the second takes the last one and
        // the caption with it.
        EXPECT_EQ(isShown("caption/root/item"), !usedUp) << usedUp;
    }
}

TEST_F(Hud, MoreThanSixItemsScrollAndTheListComesBackWhenTheyGo) {
    giveEach("abcdefgh");
    // Each slot is 78 high, so eight items make the list 624 high instead of the 468 of six slots.
    EXPECT_EQ(slotList().size.y, 8 * 78);
    // What is found beyond the six slots in sight is brought into sight; the bar of a load starts at its top.
    EXPECT_TRUE(canReach("h"));
    EXPECT_FALSE(canReach("a"));
    EXPECT_TRUE(isShown("more_above") && !isShown("more_below"));
    reenterLevel();
    EXPECT_TRUE(canReach("a"));
    EXPECT_FALSE(canReach("h"));
    EXPECT_TRUE(!isShown("more_above") && isShown("more_below"));
    // Dragging across the slots scrolls the list and must not count as a tap on one of them.
    drag("e", "b");
    EXPECT_EQ(level().selectedItem(), "");
    settle();
    tap("h");
    EXPECT_EQ(level().selectedItem(), "h");

    // Five items are left, so the list shrinks back to six slots. It was scrolled down and has to
    // return to its top, which the height of the first slot confirms.
    for (const char* item : {"h", "b", "c"}) level().useItem(item);
    runFrames();
    EXPECT_EQ(slotNames(), "adefg-");
    EXPECT_EQ(slotList().size.y, 6 * 78);
    EXPECT_FALSE(isShown("more_above") || isShown("more_below"));
    EXPECT_NEAR(shown("a").worldPosition().y, 205.5, 0.1);
}

TEST_F(Hud, TheArrowsOfAFullBarScrollItASlotAndSelectNothing) {
    giveEach("abcdefgh");
    reenterLevel();
    // The arrows lie over the edges of the slots half out of sight.
    tapAt(shown("more_below").worldPosition());
    settle();
    EXPECT_EQ(level().selectedItem(), "");
    EXPECT_TRUE(canReach("g"));
    EXPECT_FALSE(canReach("a"));
    tapAt(shown("more_below").worldPosition());
    settle();
    EXPECT_EQ(level().selectedItem(), "");
    EXPECT_TRUE(canReach("h"));
    EXPECT_FALSE(isShown("more_below"));

    tapAt(shown("more_above").worldPosition());
    settle();
    EXPECT_EQ(level().selectedItem(), "");
    EXPECT_TRUE(isShown("more_above") && isShown("more_below"));
    EXPECT_TRUE(canReach("b") && canReach("g"));
}

TEST_F(Hud, TheBarSlidesAwayAndBackWithItsLookButton) {
    giveEach("a");
    select("a");
    tap("beibao");
    EXPECT_FALSE(isShown("look"));
    wait(0.6);
    EXPECT_FALSE(isShown("itemRoot"));

    // The first tap calls the bar back and the second sends it away before it has arrived. The
    // look button must not be left behind by the interrupted slide.
    tap("beibao", 2);
    wait(1);
    EXPECT_FALSE(isShown("itemRoot"));
    EXPECT_FALSE(isShown("look")) << "after a slide that was cut short";

    tap("beibao");
    wait(0.6);
    EXPECT_TRUE(canReach("a"));
    EXPECT_TRUE(canReach("look"));
}

TEST_F(Hud, ShowsOneHomeButtonAtATime) {
    // Adds up two truth values, so both buttons being reachable would give 2 and neither would
    // give 0.
    const auto homes = [this] { return canReach("Button_home") + canReach("Button_office"); };
    EXPECT_TRUE(canReach("Button_home"));
    EXPECT_EQ(homes(), 1) << "while the settings bar is out";
    wait(3);
    EXPECT_TRUE(canReach("Button_office"));
    EXPECT_EQ(homes(), 1) << "once it has tucked itself away";
}

TEST_F(Hud, AfterAMomentNothingCoversTheMiddleOfTheScreen) {
    giveEach("a");
    select("a");
    EXPECT_TRUE(canReach("Button_home"));
    EXPECT_FALSE(isShown("Button_setting"));
    wait(3);
    EXPECT_TRUE(canReach("Button_setting"));
    for (const Graphic& graphic : hud().getAllBelow<Graphic>()) {
        const Rect box = boxAround(graphic.object());
        // A graphic is out of the way if it lies wholly left of x = -468, right of x = 442 or
        // beyond y = 320. Those that are not running are exempt.
        const bool clear = box.max.x <= 100 - 568 || box.min.x >= 1010 - 568 || box.min.y >= 320;
        EXPECT_TRUE(clear || !graphic.running()) << graphic.path();
    }
}

TEST_F(Hud, EachButtonOpensItsPanel) {
    const std::pair<const char*, const char*> buttons[] = {
        {"chenjiu", "Prefabs/public/CJPanel"},       {"Button_voice", "Prefabs/public/voicePanel"},
        {"Button_task", "Prefabs/public/taskPanel"}, {"Button_help", "help/helpPanel"},
        {"Button_buyhelp", "help/helpPanel_buy"},    {"Button_setting", "Prefabs/public/setingPanel"},
    };
    for (const auto& [button, panel] : buttons) {
        // The panel is named after its button, so that finding it shows which button opened it.
        addTemplate(panel, fmt::format("name: from_{}", button));
        // Clears the record, so that the click sound is proved for each button and not just for
        // the first.
        forgetSounds();
        tap(button);
        EXPECT_TRUE(isShown(fmt::format("from_{}", button))) << button;
        EXPECT_TRUE(heard("music/btnCommon")) << button;
    }
    EXPECT_EQ(shown("Button_buyhelp/count").get<Text>()->text, "24");

    addTemplate("scenes/office", "use: ui/layers");
    tap("Button_office");
    wait(2);
    EXPECT_EQ(scenes().currentName(), "office");
    EXPECT_EQ(GameManager::cur_level, GameManager::frontEnd);
}

TEST_F(Hud, AnIconIsTheSharedOneThenTheLevelsThenTheFirstLevelsThenTheDefault) {
    GameManager::cur_level = 5;
    EXPECT_EQ(itemIcon("thing"), resources().sprite("default"));
    // The pictures are added from the lowest rank to the highest, so each new one must take over
    // from the one before: first level, current level, shared.
    for (const char* name : {"item1/thing", "item5/thing", "wpl/thing"}) {
        const SpriteRef added = resources().addSprite(name, {10, 10});
        EXPECT_EQ(itemIcon("thing"), added) << name;
    }
}

TEST_F(Hud, OneViewerIsOpenAtATime) {
    addCloseUp("Event_g5_shu", "{}");
    for (const char* item : {"g5_book", "g8_book", "a"}) give(item);

    look("g5_book");
    // Looking again at the item whose viewer is open changes nothing: the probe is asked to show
    // it once.
    look("g5_book");
    EXPECT_EQ(frontPanel(), "Event_g5_shu");
    EXPECT_THAT(shown("Event_g5_shu/itemName").get<ViewerProbe>()->shownItems, ElementsAre("g5_book"));
    EXPECT_TRUE(isShown("scene1"));

    look("a");
    look("g8_book");  // This level lacks its viewer.
    EXPECT_FALSE(isShown("Event_g5_shu"));
    EXPECT_THAT(shown("Event_zhi").get<ViewerProbe>()->shownItems, ElementsAre("a", "g8_book"));

    look("g5_book");
    // The viewer is opened a second time and must not gather a second caption.
    EXPECT_EQ(shown("Event_g5_shu").childCount(), 1);
    level().lastPanel();
    EXPECT_EQ(frontPanel(), "scene1");
}

TEST_F(Hud, TheViewersOfTheItemsInTheBarAreForecastUntilTheyGo) {
    const SpriteRef book = resources().addSprite("book", {600, 600});
    addCloseUp("Event_g5_shu", "image: book");
    give("g5_book");
    give("a");
    // The viewer has not been opened yet; holding its item is enough for its picture to be
    // expected.
    EXPECT_TRUE(forecast().pictures().contains(book));
    level().useItem("g5_book");
    EXPECT_FALSE(forecast().pictures().contains(book));
}

TEST_F(Hud, AnItemsOwnViewerComesBackWithTheLevelButThePlainOneDoesNot) {
    addCloseUp("Event_g2_paper", "{}");
    give("g2_paper");
    give("a");
    look("g2_paper");
    restartGame();
    EXPECT_EQ(frontPanel(), "Event_g2_paper");
    EXPECT_TRUE(isShown("scene1"));

    look("a");
    // Opening the plain viewer closes the paper's own, so after the restart neither is open.
    EXPECT_FALSE(isShown("Event_g2_paper"));
    restartGame();
    EXPECT_EQ(frontPanel(), "scene1");
}

TEST_F(Hud, TheLetterViewerShowsThePictureOfTheLanguage) {
    const SpriteRef japanese = resources().addSprite("rj/L2_lianaiglzhi_r", {30, 40});
    device().setLanguage(Language::Japanese);
    give("L2_lianaiglzhi");
    select("L2_lianaiglzhi");
    Object& viewer = openCloseUp(
        "{zhi1OBJCC: {}, children: [{name: image, Image: {}}, {name: return, use: ui/icon_button}]}");
    // The sprite is the Japanese variant, and the image takes its size, 30 by 40.
    EXPECT_EQ(viewer.find("image")->get<Image>()->sprite, japanese);
    EXPECT_EQ(viewer.find("image")->size, japanese->size());

    device().setLanguage(Language::French);
    // No picture was added for French. The viewer reports this as an error and can still be closed
    // with its button.
    viewer.call("show");
    EXPECT_THAT(takeErrors(), HasSubstr("没有找到资源L2_lianaiglzhi"));
    tap("return");
    EXPECT_EQ(frontPanel(), "scene1");
}

TEST_F(Hud, APromptComesAndGoesAndATapSendsItAwayEarly) {
    // Replaces the scene with one that has short times; it takes effect when the level is entered
    // again below.
    addTemplate("scenes/gameScene", R"(
        use: ui/layers
        children:
          - name: Canvas_ui/Root/hud
            use: ui/hud/hud
            uiManager: {WatchVideo: prompt, showVideoTime: 4, hideVideoTime: 2}
            children: [{name: prompt, use: ui/button, at: [0, 359], active: false}])");
    enterLevel();
    // The waits add up to 3.5, 5, 7.5 and 11.5 seconds. The prompt is hidden for 4 seconds and
    // shown for 2, so it is up from 4 to 6 and from 10 to 12.
    for (const auto& [seconds, expected] : {std::pair{3.5, false}, {1.5, true}, {2.5, false}, {4.0, true}}) {
        wait(seconds);
        EXPECT_EQ(isShown("prompt"), expected);
    }
    tap("prompt");
    wait(0.5);
    EXPECT_FALSE(isShown("prompt"));
    // Just 3.5 seconds have passed since the tap, less than the 4 before the prompt comes again.
    wait(3);
    EXPECT_FALSE(isShown("prompt"));
}

}  // namespace
}  // namespace sb
