/*
 * Checks how achievements are earned, announced, stored and listed. The notice tests share earn(),
 * which builds a close-up whose tap opens a medal step and counts its completions in calls; they
 * then move time on to see when it ends. The others seed preferences or the flag file, open a list
 * or gallery, and compare what it shows. Three stores are involved: preferences such as cj3, the
 * comma-separated CJManagerText, and a text file with one flag on each line. Restarts check that
 * the stored state is enough to go on from.
 */
#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "engine/storage/preferences.h"
#include "engine/storage/user_files.h"
#include "engine/ui/modifiers.h"
#include "scene_ops/operation.h"
#include "screens/achievements/achievement_flags.h"
#include "screens/story_test.h"

namespace sb {
namespace {

class Achievements : public StoryTest {
protected:
    // The exit stays after its tap (hide: false), so a test can tap it again to open the medal a
    // second time. The counter must be added before the tap, because the medal may complete as
    // soon as it opens. Completion also opens next.
    void earn() {
        Object& closeUp = openCloseUp(R"(
          - {name: exit, use: ui/tap, with: {box: [100, 200, 200, 200], opens: ../medal, hide: false}}
          - {name: medal, use: ui/story/achievement, with: {key: medal, id: 3, opens: ../next}}
          - {name: next, active: false}
        )");
        closeUp.find("root/medal")->get<baseGuizi>()->OverEvent.add(counted());
        tap("exit/click");
    }
    std::string flags() { return userFiles().read(WRText::fileName).value_or("missing"); }
};

TEST_F(Achievements, TheNoticeShowsTheFirstTimeOnly) {
    earn();
    // Together the two waits place the end of the notice between 5.3 and 5.7 seconds after the
    // tap.
    wait(5.3);
    EXPECT_EQ(words("plate/info"), "Achievement: First Finding");
    EXPECT_EQ(calls, 0);
    wait(0.4);
    EXPECT_EQ(calls, 1);

    // The sounds of the first showing are cleared so that the last check speaks of the second tap
    // alone. That tap completes the step at once, with no notice and no sound.
    forgetSounds();
    tap("exit/click");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(heard("music/solved"));
}

// A blank between the title and the name, a full-width one where the script has no spaces.
TEST_F(Achievements, TheNoticesBarsLeaveTheHudWhole) {
    earn();
    wait(1);
    // Both sides are compared in world units, since the notice and the HUD may be scaled
    // differently.
    const auto box = [](const Object& object) {
        return Rect::around(object.worldPosition(), object.size * object.worldScale());
    };
    for (const char* bar : {"medal/top", "medal/down"}) {
        const Rect covered = box(shown(bar));
        for (const Object& part : uiManager::instance->object().children()) {
            // Hidden parts and parts without a size cover nothing on the screen, so they are left
            // out.
            if (!part.active() || part.size == Vec2{}) continue;
            EXPECT_TRUE(covered.intersection(box(part)).empty()) << bar << " covers " << part.name;
        }
    }
}

TEST_F(Achievements, TheNoticeSetsTheNameApartFromTheTitleInEachScript) {
    device().setLanguage(Language::Japanese);
    earn();
    wait(1);
    EXPECT_EQ(words("plate/info"), "実績解除　最初の所見");
}

TEST_F(Achievements, TapsEndTheNoticeEarlyAndCompleteItOnce) {
    earn();
    // Two taps come in a row because the second must not complete the step again. The long wait
    // then runs past the notice's normal end, about 5.5 seconds, where a timer still running would
    // raise calls to 2.
    tapAt({0, 0});
    tapAt({0, 0});
    wait(0.6);
    EXPECT_EQ(calls, 1);
    wait(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(Achievements, QuittingDuringTheNoticeLosesNeitherTheMedalNorWhatFollows) {
    earn();
    wait(1);
    // One second in, the notice is far from its end and the step has not completed. The medal must
    // already be stored under cj3, and next must be opened by the restart.
    restartGame();
    EXPECT_EQ(prefs().getInt("cj3"), 1);
    EXPECT_TRUE(isShown("root/next"));
}

TEST_F(Achievements, TheListFadesInANewOneOnceAndExplainsAnUnearnedOne) {
    prefs().setInt("cj3", 1);
    // The first pass finds the achievement new and fading in from alpha 0; the second finds it
    // already seen, at alpha 1 from the start. The alpha is read before settle(), while the fade
    // has yet to run.
    for (const float alphaAtFirst : {0.f, 1.f}) {
        const Handle<Object> list = PanelManager::openOnLayer("Prefabs/public/ChengJiuShowPanel", layer::ui);
        EXPECT_EQ(list->find("root/entries/achievement3/earned")->get<Group>()->alpha, alphaAtFirst);
        settle();
        tap("achievement3");
        EXPECT_FALSE(isShown("achievement3/refusal"));
        tap("achievement4");
        EXPECT_TRUE(isShown("achievement4/refusal"));
        wait(1.1);
        EXPECT_FALSE(isShown("achievement4/refusal"));
        tap("close");
        settle();
        // The handle turns false once its object is gone, so closing must destroy the list and not
        // just hide it.
        EXPECT_FALSE(list);
    }
}

TEST_F(Achievements, TheLastTwoFlagsFollowFromTheOthers) {
    EXPECT_EQ(flags(), "0\n0\n0\n0\n0\n0\n0\n");
    // Flag 5 is asked for before each new flag is set, with none, one and then two of flags 2, 3
    // and 4 in place. It must stay false until all three are there.
    for (const int flag : {2, 3, 4}) {
        WRText::GetAllCJ();
        EXPECT_FALSE(WRText::GetInfo(5));
        WRText::SetInfo(flag);
    }
    // This call gives flag 5 but leaves flag 6 at 0. Flag 6 comes only after the steps below, and
    // flags 0 and 1 are not needed for it.
    WRText::GetAllCJ();
    EXPECT_EQ(flags(), "0\n0\n1\n1\n1\n1\n0\n");
    WRText::SetInfo(5);
    restartGame();
    EXPECT_EQ(flags(), "0\n0\n1\n1\n1\n1\n1\n");
}

TEST_F(Achievements, ADamagedFlagFileKeepsWhatCanBeRead) {
    // The first line can be read and is kept as 1. The second cannot and counts as 0, as do the
    // five that are absent. Setting flag 4 then writes all seven lines again.
    userFiles().write(WRText::fileName, "1\n\xff?");
    // Valid flags run from 0 to 6. Reading outside that range gives false, while setting outside
    // it logs an error and leaves the file's length alone.
    EXPECT_FALSE(WRText::GetInfo(-1));
    EXPECT_FALSE(WRText::GetInfo(7));
    WRText::SetInfo(7);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("flag 7"));
    WRText::SetInfo(4);
    EXPECT_EQ(flags(), "1\n0\n0\n0\n1\n0\n0\n");

    tap("chenjiu");
    settle();
    // Flag 0 is earned and shows icon 1; flag 1 is not and shows icon 2.
    EXPECT_TRUE(isShown("flag0/icon/1"));
    EXPECT_TRUE(isShown("flag1/icon/2"));
    EXPECT_EQ(words("flag4/miaoshu"), "Find the bell");
}

TEST_F(Achievements, TheNamedGalleryKeepsSecretsAndTimesItsDetailFromTheLastTap) {
    prefs().setString("CJManagerText", "打电话猝死,无限循环播放,精品游戏共建人");
    spawn("use: ui/achievements/named", world().find(layer::ui));
    settle();
    EXPECT_EQ(words("电话有毒/Text"), "Dead Line");
    // This entry keeps its secret although the stored list holds the longer name 无限循环播放, and
    // tapping it explains nothing.
    EXPECT_EQ(words("无限循环/Text"), "? ? ?");
    EXPECT_TRUE(isShown("共建人/yes") && !isShown("鉴赏家"));
    tap("无限循环");
    EXPECT_EQ(words("detail/Text"), "");

    tap("电话有毒");
    // The second tap comes 2 seconds after the first. At 5.8 seconds the detail is still opaque,
    // and at 7.2 it is gone, which is 3.8 and 5.2 seconds after the second tap. Timed from the
    // first tap, it would have vanished before the first check.
    wait(2);
    tap("我全要");
    wait(3.8);
    EXPECT_EQ(shown("detail/Text").get<Text>()->color.a, 1);
    wait(1.4);
    EXPECT_EQ(shown("detail/Text").get<Text>()->color.a, 0);
}

TEST_F(Achievements, AGoodEndingIsNotedByItsLevelAndNeverCompletes) {
    // Level 3 has to come first: end_a is set by level 1 and stays in the preferences, so in the
    // other order it would already be 1 when level 3 is checked.
    for (const int level : {3, 1}) {
        prefs().setInt("curLevel", level);
        spawn("showAllGoodEnd: {}").get<baseGuizi>()->OverEvent.add(counted());
        runFrames(2);
        EXPECT_EQ(prefs().getInt("end_a"), level == 1);
        EXPECT_EQ(prefs().getInt("end_B"), 1);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Achievements, AFileOfLinesGrowsUntilItIsDeleted) {
    // Writing to the same file twice adds a line and keeps the first one. After deletion, loading
    // gives no value at all, which differs from an empty list.
    for (const char* line : {"one", "two"}) WRText::CreateFile("notes", "a.txt", line);
    EXPECT_EQ(WRText::LoadFile("notes", "a.txt"), (List<std::string>{"one", "two"}));
    WRText::DeleteFile("notes", "a.txt");
    EXPECT_FALSE(WRText::LoadFile("notes", "a.txt"));
}

}  // namespace
}  // namespace sb
