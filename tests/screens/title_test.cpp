/*
 * Plays the title screen and the panels that deal with levels, volume, restarting and messages.
 * Each test begins in the settled home scene, and level progress is prepared directly in the
 * preferences. Several tests deliberately tap without settling, to catch a panel while it is still
 * closing. The two helpers for progress agree on one key: a level counts as started when its first
 * page has a stored value.
 */
#include "core/panels/panel_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace sb {
namespace {

class TitleScreen : public GameTest {
protected:
    void SetUp() override {
        scenes().load("home");
        settle();
    }

    void tapAndSettle(const Target& target) {
        tap(target);
        settle();
    }
    bool arrivesIn(const std::string& scene) {
        return player.waitUntil([&] { return scenes().currentName() == scene; });
    }
    static bool wasStarted(int level) { return prefs().has(GameManager::pageKey(level, 1)); }
    static void start(int level) {
        GameManager::UnlockLevel(level);
        prefs().setInt(GameManager::pageKey(level, 1), 1);
    }
};

TEST_F(TitleScreen, PlaysTheStoredMusicAfterASecond) {
    // The key is written after the scene has loaded, so the music must be looked up when it is due
    // to play, not on loading.
    prefs().setString("MainMuisc", "music/below");
    EXPECT_FALSE(heard("music/below"));
    wait(0.8);
    EXPECT_TRUE(heard("music/below"));
}

TEST_F(TitleScreen, TheBrowserOpensAtTheHighestLevelReachedAndResetsTheOneShown) {
    for (const int level : {1, 2, 4}) start(level);
    tapAndSettle("start_btn");
    EXPECT_TRUE(isShown("levelImg/4"));

    // This goes from level 4 to 3, which was not started and so offers no reset. The next tap
    // reaches 2. The 1 in the button's name is not the level's number.
    tap("previous");
    EXPECT_FALSE(isShown("levelImg/4"));
    EXPECT_FALSE(isShown("ClearData/1"));
    tap("previous");
    tapAndSettle("ClearData/1");
    tapAndSettle("yes");
    EXPECT_FALSE(wasStarted(2));
    EXPECT_TRUE(wasStarted(1) && wasStarted(4));

    tapAndSettle("return");
    EXPECT_TRUE(canReach("start_btn"));
}

TEST_F(TitleScreen, TheBrowserWrapsAndEntersALevelThatWasNeverReached) {
    tapAndSettle("start_btn");
    // With no progress the browser stands at level 1, so going back wraps to 16. Two steps forward
    // pass 1 and stop at 2.
    tap("previous");
    EXPECT_TRUE(isShown("levelImg/16"));
    tap("next", 2);
    // The level needs a first view to open, and this supplies a minimal one.
    addTemplate("game2/scene/scene1", "{use: ui/view, with: {number: 1}}");
    tap("root/1");
    // The level number says nothing unless the scene was reached, so the test stops here on
    // failure.
    ASSERT_TRUE(arrivesIn("gameScene"));
    EXPECT_EQ(GameManager::cur_level, 2);
}

TEST_F(TitleScreen, ALevelWithoutDataOffersTheWayHome) {
    enterRealLevel(40);
    screenshot("missing-level");
    EXPECT_FALSE(canReach("Button_help"));
    tap("missing/root/home");
    EXPECT_TRUE(arrivesIn("home"));
}

TEST_F(TitleScreen, TheTenLevelPanelAsksBeforeResettingOnlyItsFirstThree) {
    for (const int level : {2, 4}) start(level);
    GameManager::SetPassLevel(4);
    PanelManager::openOnLayer("ui/levels/ten_levels", layer::ui);
    settle();
    EXPECT_FALSE(isShown("ClearData/3"));
    // Level 4 lies beyond the first three and is reset by the tap itself. Level 2 must survive
    // until the question is answered with yes.
    tap("ClearData/4");
    EXPECT_FALSE(wasStarted(4) || isShown("ClearData/4"));
    tapAndSettle("ClearData/2");
    EXPECT_TRUE(wasStarted(2));
    tapAndSettle("yes");
    EXPECT_FALSE(wasStarted(2));

    tap("root/10");
    EXPECT_EQ(GameManager::GetCurLevel(), 10);
}

TEST_F(TitleScreen, EachSliderSetsItsOwnVolumeAndShowsItAgain) {
    // The effects start at 0.6 so that a main slider that also moved them would be noticed.
    audioManager::SetVolume(0.6f, false);
    tapAndSettle("voice_btn");
    EXPECT_TRUE(PanelManager::isUiShow);
    // The drags go far enough to hit the ends, where the volumes must stop at exactly 1 and 0.
    drag("mainVoice/handle", Vec2{500, 0});
    EXPECT_EQ(audioManager::GetVolume(true), 1);
    EXPECT_EQ(audioManager::GetVolume(false), 0.6f);
    drag("effectVoice/handle", Vec2{-500, 0});
    EXPECT_EQ(audioManager::GetVolume(false), 0);
    const Vec2 fullVolume = shown("mainVoice/handle").position;
    tapAndSettle("close");
    EXPECT_FALSE(PanelManager::isUiShow);

    // The panel is built anew from the stored volume, so its handle must return to the place it
    // was left in.
    tapAndSettle("voice_btn");
    EXPECT_THAT(shown("mainVoice/handle").position, IsNear(fullVolume));
}

TEST_F(TitleScreen, TheRestartPanelClearsProgressOnlyOnItsFirstAnswer) {
    start(3);
    PanelManager::openOnLayer("Prefabs/public/restartPanel", layer::ui);
    settle();
    tap("quxiao");
    // The panel is still closing after the refusal, so a quick yes must no longer count.
    tapAndSettle("yes");
    EXPECT_TRUE(wasStarted(3));

    enterLevel();
    PanelManager::openOnLayer("Prefabs/public/restartPanel", layer::ui);
    settle();
    tap("yes");
    EXPECT_TRUE(arrivesIn("home"));
    EXPECT_FALSE(wasStarted(3));
    EXPECT_EQ(GameManager::GetLevelState(3), 0);
}

TEST_F(TitleScreen, TheLevelMenuClosesOnEveryButtonAndLeadsBackHere) {
    enterLevel();
    tap("Button_setting");
    EXPECT_TRUE(PanelManager::isUiShow);
    // The flag and the button are checked without settling, so the menu has to close at once.
    tap("returnBtn");
    EXPECT_FALSE(PanelManager::isUiShow || isShown("returnBtn"));

    tap("Button_setting");
    // Choosing the volume replaces the menu with the volume panel, which has its own close button.
    tapAndSettle("voiceBtn");
    EXPECT_FALSE(isShown("returnBtn"));
    tapAndSettle("close");

    tap("Button_setting");
    tap("goHomeBtn");
    EXPECT_TRUE(arrivesIn("home"));
}

TEST_F(TitleScreen, TheThirdLaunchAsksForARatingInThePlayersLanguage) {
    for (const auto& [language, request] : {std::pair(Language::English, "Please leave us a rating!"),
                                            {Language::ChineseTraditional, "给个评价吧！"},
                                            {Language::Japanese, "ぜひ評価をお寄せください！"}}) {
        device().setLanguage(language);
        // Two launches are on record, and creating the manager again counts as the third. The
        // value is set anew for each language, since a launch changes it.
        prefs().setInt("startTimes", 2);
        // The manager is created on demand, so destroying it makes the following call start it
        // afresh.
        GameManager::GetInstance().object().destroyNow();
        GameManager::GetInstance();
        settle();
        EXPECT_EQ(shown("root/message").get<Text>()->text, request);
        tapAndSettle("ok");
    }
}

TEST_F(TitleScreen, TheMessageBoxCallsBackOnceAndBeforeItHasShrunk) {
    int calls = 0;
    GameManager::showMessage("Gale warning", "South-westerly, force nine, imminent.",
                             {&GameManager::GetInstance(), [&] { ++calls; }});
    settle();
    screenshot("message-box");
    tap("ok");
    EXPECT_EQ(calls, 1);
    // This second tap meets the box while it shrinks, and must not run the callback again.
    tapAndSettle("ok");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(canReach("start_btn"));
}

}  // namespace
}  // namespace sb
