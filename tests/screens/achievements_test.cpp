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
    wait(5.3);
    EXPECT_EQ(words("plate/info"), "Achievement:  First Finding");
    EXPECT_EQ(calls, 0);
    wait(0.4);
    EXPECT_EQ(calls, 1);

    forgetSounds();
    tap("exit/click");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(heard("music/solved"));
}

TEST_F(Achievements, TapsEndTheNoticeEarlyAndCompleteItOnce) {
    earn();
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
    restartGame();
    EXPECT_EQ(prefs().getInt("cj3"), 1);
    EXPECT_TRUE(isShown("root/next"));
}

TEST_F(Achievements, TheListFadesInANewOneOnceAndExplainsAnUnearnedOne) {
    prefs().setInt("cj3", 1);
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
        EXPECT_FALSE(list);
    }
}

TEST_F(Achievements, TheLastTwoFlagsFollowFromTheOthers) {
    EXPECT_EQ(flags(), "0\n0\n0\n0\n0\n0\n0\n");
    for (const int flag : {2, 3, 4}) {
        WRText::GetAllCJ();
        EXPECT_FALSE(WRText::GetInfo(5));
        WRText::SetInfo(flag);
    }
    WRText::GetAllCJ();
    EXPECT_EQ(flags(), "0\n0\n1\n1\n1\n1\n0\n");
    WRText::SetInfo(5);
    restartGame();
    EXPECT_EQ(flags(), "0\n0\n1\n1\n1\n1\n1\n");
}

TEST_F(Achievements, ADamagedFlagFileKeepsWhatCanBeRead) {
    userFiles().write(WRText::fileName, "1\n\xff?");
    EXPECT_FALSE(WRText::GetInfo(-1));
    EXPECT_FALSE(WRText::GetInfo(7));
    WRText::SetInfo(7);
    EXPECT_THAT(takeErrors(), testing::HasSubstr("flag 7"));
    WRText::SetInfo(4);
    EXPECT_EQ(flags(), "1\n0\n0\n0\n1\n0\n0\n");

    tap("chenjiu");
    settle();
    EXPECT_TRUE(isShown("flag0/icon/1"));
    EXPECT_TRUE(isShown("flag1/icon/2"));
    EXPECT_EQ(words("flag4/miaoshu"), "Find the bell");
}

TEST_F(Achievements, TheNamedGalleryKeepsSecretsAndTimesItsDetailFromTheLastTap) {
    prefs().setString("CJManagerText", "deadOnceTime,收集癖好");
    openCloseUp(R"(
      - name: gallery
        showCJPanel_home: {content: entries, close: close, showText: detail, showTextbg: plate}
        children:
          - {name: close}
          - {name: plate, color: "#00000000"}
          - {name: detail, Text: {color: "#ffffff00"}}
          - name: entries
            children:
              - name: $entry
                repeat: {each: [{entry: 初遇死神, secret: true}, {entry: 收集癖, secret: true}, {entry: 我全要, secret: false}], step: [100, 0]}
                size: 80
                Text: {text: "?", hit: true}
                showCJItemInfo: {click: ., text: ., isHeidCJ: $secret, ItemNameID: 38, detailID: 39}
                children: [{name: "yes"}, {name: "no"}]
    )");
    EXPECT_EQ(words("初遇死神"), "Evidence");
    EXPECT_EQ(words("收集癖"), "?");
    tap("收集癖");
    EXPECT_EQ(words("detail"), "");

    tap("初遇死神");
    wait(2);
    tap("我全要");
    wait(3.8);
    EXPECT_EQ(shown("detail").get<Text>()->color.a, 1);
    wait(1.4);
    EXPECT_EQ(shown("detail").get<Text>()->color.a, 0);
}

}  // namespace
}  // namespace sb
