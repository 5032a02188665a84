/*
 * Follows the game from scene to scene and through its pop-ups by way of GameManager. One probe
 * component takes the place of the story panels and writes what it was given into a static list.
 * Callbacks made by noting() write into the same list, so its order shows how panels opening and
 * dialogues ending interleave. Scene changes are observed through arrival(), which follows the
 * game through the loading screen.
 */
#include <set>

#include "core/game/collaborators.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/stacking.h"
#include "support/game_test.h"
#include "support/permissions_hold.h"

namespace sb {
namespace {

using testing::ElementsAre;

/// Stands in for every story panel, and notes what each was given.
class PanelProbe final : public Component,
                         public DialoguePanel,
                         public TipBubble,
                         public TimedTipBubble,
                         public MessageBox,
                         public CollectiblePopUp {
public:
    // Static, so that it outlasts the panels, which are created and destroyed during a test. The
    // fixture clears it before each one.
    static inline List<std::string> given;

    void showTalk(int id, Callback<> over) override { show(fmt::format("talk {}", id), over); }
    void showTalk(int id) override { show(fmt::format("tip {}", id)); }
    void showTalk(int id, float, Callback<> over) override { show(fmt::format("timed tip {}", id), over); }
    void showMessage(const std::string&, const std::string& text, Callback<> confirmed) override {
        show(text, confirmed);
    }
    void show(const std::string& what) override { show(what, {}); }
    void close() override {
        object().destroy();
        // Takes the callback out before calling it, so that closing again from within does not run
        // it twice. It is still read after destroy(), so the object has to live on until this call
        // ends.
        std::exchange(ended, {})();
    }

private:
    void show(const std::string& what, Callback<> over) {
        given.push_back(what);
        ended = std::move(over);
    }

    Callback<> ended;
};
SB_COMPONENT(PanelProbe);

class GameFlow : public GameTest {
protected:
    GameFlow() : GameTest({{"store_page", "https://example.org/store"}}) {
        PanelProbe::given.clear();
        for (const char* panel : {"talkPanel", "tipPanel", "tipPanel_new", "messageBox", "CLPPanel"}) {
            // Each template holds the same probe, whichever of the interfaces the game asks the
            // panel for.
            addTemplate(fmt::format("Prefabs/public/{}", panel), "PanelProbe: {}");
        }
        for (const char* scene : {"scenes/home", "scenes/office"}) addTemplate(scene, "use: ui/layers");
    }

    /// The engine scene that the loading screen leads to.
    std::string arrival() {
        // The game must first be seen to enter the loading screen; otherwise the scene being left
        // would be taken for the destination. If loading does not end, "loading" is returned and
        // the caller's comparison fails.
        EXPECT_TRUE(player.waitUntil([] { return scenes().currentName() == "loading"; }));
        player.waitUntil([] { return scenes().currentName() != "loading"; });
        return scenes().currentName();
    }
    List<Handle<PanelProbe>> openPanels() { return world().stage().getAllBelow<PanelProbe>(); }
    Callback<> noting(const std::string& text) {
        return {&world().stage(), [text] { PanelProbe::given.push_back(text); }};
    }
};

TEST_F(GameFlow, PassingALevelUnlocksTheNextWhicheverIsEntered) {
    enterLevel(5);
    GameManager::cur_level = 3;
    // The level being passed is 3, and the argument names the one to enter. Level 4 is unlocked as
    // the successor of 3, while 5 is entered and yet stays locked.
    GameManager::passLevel(5);
    EXPECT_EQ(arrival(), "gameScene");
    EXPECT_EQ(GameManager::GetCurLevel(), 5);
    EXPECT_EQ(GameManager::GetLevelState(4), 1);
    EXPECT_EQ(GameManager::GetLevelState(5), 0);
    EXPECT_EQ(GameManager::GetIsPassOver(), 0);

    // There is no level to enter after this one: the game goes home and is marked as passed.
    GameManager::passLevel(17);
    EXPECT_EQ(arrival(), "home");
    EXPECT_EQ(GameManager::GetIsPassOver(), 1);
}

TEST_F(GameFlow, AWishedSceneHoldsForOneLoad) {
    GameManager::goHome("office");
    EXPECT_EQ(arrival(), "office");
    // The wish for the office was used up by the load before, so this one leads to the usual home.
    GameManager::returnToHome();
    EXPECT_EQ(arrival(), "home");
}

TEST_F(GameFlow, TheLoadingScreenShowsEveryPictureBeforeOneComesAgain) {
    scenes().load("loading");
    Object& screen = shown("screen");
    std::set<SpriteRef> pictures;
    for (int showing = 0; showing < 3; ++showing) {
        // A set drops repeats, so it reaches three only if each showing brought a different
        // picture.
        pictures.insert(screen.find("picture")->get<Image>()->sprite);
        screen.hide();
        screen.show();
    }
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(GameFlow, OnlyTheThirdLaunchAsksForARating) {
    spawn("otherInfo: {}");
    for (int launch = 1; launch <= 4; ++launch) {
        GameManager::GetInstance();
        runFrames();
        // The comparison turns into 1 or 0, so it also demands that no panel is open at the other
        // launches.
        ASSERT_EQ(openPanels().size(), launch == 3);
        if (launch == 3) openPanels().front()->close();
        // The log keeps the line from the third launch, which is why it is still found at the
        // fourth.
        EXPECT_EQ(wasLogged("opened https://example.org/store"), launch >= 3);
        // With the manager gone, the next GetInstance() makes a new one, which counts as another
        // launch.
        GameManager::GetInstance().object().destroyNow();
    }
}

TEST_F(GameFlow, ThePlayerIsToldOnceWhenProgressCannotBeSaved) {
    spawn("otherInfo: {}");
    GameManager::GetInstance();
    runFrames();
    const auto folder = dataFolder().path();
    // Takes away the right to write, so that saving fails from here on.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const PermissionsHold permissions;
        for (int frame = 0; frame < 100; ++frame) {
            // A new value in each frame keeps giving the game something to save. The message is
            // closed at frame 50, and the failures after that must not open it again.
            prefs().setInt("frame", frame);
            runFrames();
            if (frame == 50 && !openPanels().empty()) openPanels().front()->close();
        }
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_THAT(PanelProbe::given,
                ElementsAre("The saves cannot be written just now; the game keeps trying."));
}

TEST_F(GameFlow, ANewDialogueEndsTheOneThatIsOpenOrAboutToOpen) {
    GameManager::showTalk(1, noting("end 1"));
    wait(0.2);
    GameManager::showTalk(2, noting("end 2"));
    // Dialogue 2 has not opened yet when 3 is asked for. Its end is reported all the same, so the
    // list has "end 2" but no "talk 2".
    GameManager::showTalk(3, noting("end 3"));
    wait(0.2);
    ASSERT_EQ(openPanels().size(), 1);
    openPanels().front()->close();
    EXPECT_THAT(PanelProbe::given, ElementsAre("talk 1", "end 1", "end 2", "talk 3", "end 3"));
}

TEST_F(GameFlow, EachKindOfPopUpIsOpenOnce) {
    for (const int id : {1, 2}) {
        GameManager::showTip(id);
        GameManager::showTip(id, 1, {});
        GameManager::showMessage("", fmt::format("message {}", id));
        GameManager::showCLP("badge");
    }
    EXPECT_EQ(openPanels().size(), 4);
    // In the second round the two tips are replaced by new ones, whereas the message box and the
    // badge stay as they were first opened.
    EXPECT_THAT(PanelProbe::given,
                ElementsAre("tip 1", "timed tip 1", "message 1", "badge", "tip 2", "timed tip 2"));
}

TEST_F(GameFlow, ADeathThatChangesTheViewLeavesTheCloseUpBehind) {
    addView(3);
    openCloseUp("[]");
    prefs().setInt("deadToLiveTalkId", 9);
    GameManager::showDead(3, 0, "pos_scene3_1", 2.5f);
    // Stops while the screen is still covered: the last thing drawn is black and fills the canvas,
    // and the buttons below cannot be reached.
    wait(3.9);
    DrawList drawn;
    drawScene(drawn);
    EXPECT_TRUE(drawn.batches().back().fillsCanvas);
    EXPECT_EQ(drawn.vertices().back().color, Color::black);
    EXPECT_FALSE(canReach("Button_help"));
    EXPECT_FALSE(canReach("return"));
    EXPECT_EQ(arrival(), "gameScene");
    EXPECT_EQ(frontPanel(), "scene3");
    EXPECT_EQ(prefs().getFloat("pos_scene3_1"), 2.5f);

    wait(0.2);
    // Dialogue 9 is shown once after the death; entering the level again must not repeat it.
    reenterLevel();
    EXPECT_THAT(PanelProbe::given, ElementsAre("talk 9"));
}

TEST_F(GameFlow, ADeathWithADialogueWaitsForItsEnd) {
    openCloseUp("[]");
    GameManager::showDead(0, 7, "", 0);
    // Far longer than the 3.9 seconds after which the death without a dialogue had turned black,
    // so it is the open dialogue that holds the scene back.
    wait(10);
    ASSERT_THAT(PanelProbe::given, ElementsAre("talk 7"));
    openPanels().front()->close();
    EXPECT_EQ(arrival(), "gameScene");
    EXPECT_EQ(frontPanel(), "s1_guizi1");
}

}  // namespace
}  // namespace sb
