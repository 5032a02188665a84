/*
 * Runs conversations and choices against small tables that the fixture puts in place of the game's
 * own. A conversation is started by GameManager::showTalk or by a step, types out its lines one by
 * one, and reports its end through a callback or by completing the step; readLine() plays the
 * reader. Choices go further, recording an answer, opening an object and possibly starting a
 * conversation. Later tests leave and return in the middle to see which conversations are held
 * again.
 */
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "screens/dialogue/dialogue_tables.h"
#include "story_test.h"

namespace sb {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class Dialogue : public StoryTest {
protected:
    // The texts must be added before newRead(), which fills the tables from them. A line is
    // written as speaker, bar, words. Talk 1 has a second USA row that must lose to the first,
    // talk 3 has no bar, and talk 5 lacks info1, which ends the reading before talk 6.
    Dialogue() {
        resources().addText("Data/talkInfo", R"([
            {"国家": "USA", "talkID": 1, "info": "1|Is anyone aboard?", "info1": "", "info2": "2-left|No.|cut", "info3": "1|Odd."},
            {"国家": "USA", "talkID": 1, "info": "1|A later row loses.", "info1": ""},
            {"国家": "日本", "talkID": 1, "info": "1|誰かいますか？", "info1": ""},
            {"国家": "USA", "talkID": 2, "info": "3|Second.", "info1": ""},
            {"国家": "USA", "talkID": 3, "info": "no bar", "info1": ""},
            {"国家": "USA", "talkID": 4, "info": "1|<color=#ff0000>Hi</color>，ok", "info1": ""},
            {"国家": "USA", "talkID": 5, "info": "1|This row ends the table."},
            {"国家": "USA", "talkID": 6, "info": "1|Unread.", "info1": ""}])");
        // An answer is written as a number, a bar and its caption; "2|Knock" leads to conversation
        // 2. The ID "01" is found as 1. The first answer of row 2 has no bar and serves as the
        // faulty case.
        resources().addText("Data/seleInfo", R"([
            {"国家": "USA", "选择ID": "01", "选A": "0|Wait", "选B": "2|Knock", "选C": "0|Leave", "选D": ""},
            {"国家": "USA", "选择ID": "2", "选A": "Broken", "选B": "0|Fine", "选C": "", "选D": ""}])");
        talkInfos::newRead();
        seleInfos::newRead();
    }

    /// Waits for the line to be typed out, and goes on.
    std::string readLine() {
        shown("next");
        const std::string line = words("info/pbj") + ": " + words("info/Text");
        tap("next");
        // Two frames let the next line be set up, or the panel close after the last line, before
        // the caller looks.
        runFrames(2);
        return line;
    }
    bool talking() const { return isShown("quickOverTalkClick"); }
};

TEST_F(Dialogue, TheTableKeepsTheFirstRowOfEachLanguageAndEndsAtAShortRow) {
    // French has no rows of its own and reads the USA ones. Japanese has one row, so it is not
    // helped out with USA text when talk 2 is missing.
    device().setLanguage(Language::French);
    EXPECT_THAT(talkInfos::getTalkList(1), ElementsAre("1|Is anyone aboard?", "2-left|No.|cut", "1|Odd."));
    EXPECT_THAT(talkInfos::getTalkList(6), IsEmpty());
    EXPECT_THAT(takeErrors(), HasSubstr("请添加time--6"));
    device().setLanguage(Language::Japanese);
    EXPECT_THAT(talkInfos::getTalkList(1), ElementsAre("1|誰かいますか？"));
    EXPECT_THAT(talkInfos::getTalkList(2), IsEmpty());
    EXPECT_THAT(takeErrors(), HasSubstr("请添加Contury--日本"));
}

TEST_F(Dialogue, ShowsEachLineWithItsSpeakerAndCallsBackAtTheEnd) {
    GameManager::showTalk(1, counted());
    // At this point neither the text box nor the pass button is there yet, so a tap must do
    // nothing, not even sound.
    wait(0.2);
    tap("quickOverTalkClick");
    EXPECT_FALSE(heard("music/btnCommon") || isShown("info") || isShown("pass"));

    shown("OtherTalkRoot/1");
    EXPECT_FALSE(isShown("next"));
    // While a line is being typed, a tap finishes it at once, and only then does next appear.
    tap("quickOverTalkClick");
    EXPECT_TRUE(isShown("next"));
    EXPECT_EQ(readLine(), "Nora Vale: Is anyone aboard?");
    EXPECT_TRUE(isShown("OtherTalkRoot/2") && !isShown("OtherTalkRoot/1"));
    // The speaker "2-left" is number 2, and what follows a second bar is not part of the words:
    // "No.|cut" is read as "No."
    EXPECT_EQ(readLine(), "Crane: No.");
    // Speaker 1 is back for the third line. Two children mean the first figure was used again and
    // no third one was added.
    EXPECT_EQ(shown("OtherTalkRoot").childCount(), 2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(readLine(), "Nora Vale: Odd.");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(talking());
}

TEST_F(Dialogue, TagsAndPausesTakeNoTimeToType) {
    // At speed 1 each counted character takes a second. The colour tags and the full-width comma
    // count for nothing, which leaves H, i, o and k: about 4 seconds, so next must be missing at
    // 3.8 and there at 4.2.
    addTemplate("Prefabs/public/talkPanel", "{use: ui/dialogue/talk, readMessagePanel: {speed: 1}}");
    GameManager::showTalk(4, {});
    shown("OtherTalkRoot/1");
    wait(3.8);
    EXPECT_FALSE(isShown("next"));
    wait(0.4);
    EXPECT_TRUE(isShown("next"));
}

TEST_F(Dialogue, ACallbackThatOpensTheNextConversationRunsOnce) {
    // The callback starts a conversation while the one that called it is just ending. The closing
    // of the first must neither shut the second nor run the callback again.
    const auto goOn = [&] {
        ++calls;
        GameManager::showTalk(2, {});
    };
    // The callback is tied to the level object as its owner.
    GameManager::showTalk(1, {&level(), goOn});
    tap("pass");
    wait(0.1);
    EXPECT_EQ(readLine(), "Finn Adair: Second.");
    EXPECT_EQ(calls, 1);
}

TEST_F(Dialogue, AMissingOrMalformedConversationLeavesAnEmptyBoxToPass) {
    // Talk 3 exists but has no bar, and 99 has no row. Both log an error and show an empty box,
    // which can still be passed, and the callback runs each time so that the game goes on.
    for (const int id : {3, 99}) {
        GameManager::showTalk(id, counted());
        wait(1);
        EXPECT_NE(takeErrors(), "");
        EXPECT_EQ(words("info/Text"), "");
        tap("quickOverTalkClick");
        tap("pass");
        runFrames(2);
        EXPECT_FALSE(talking());
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(Dialogue, ATalkStepCompletesWhenItsConversationEndsAndSavesWhatItOpens) {
    openCloseUp(R"(
      - name: talk
        talkAction: {talkID: 2, isBtnClick: true, OverChangeHelpPage: 1, 完成后要打开的物体列表: ../note}
        children: [{name: click, size: 100, Hotspot: {}}]
      - {name: note, size: 100, color: "#ffffff", active: false, baseGuizi: {isCanClose: true, saveOpenInfoKey: note}}
    )");
    tap("talk/click");
    shown("next");
    // The page must not be marked when the conversation starts, only after its single line has
    // been read.
    EXPECT_FALSE(pageDone(1));
    readLine();
    EXPECT_TRUE(pageDone(1));
    // A scale below 1 means the note is still growing in when it is first looked at.
    EXPECT_LT(shown("note").scale.x, 1);
    // The note was opened under its own saveOpenInfoKey, so it must be back without the
    // conversation being held again.
    reenterLevel();
    EXPECT_TRUE(isShown("note"));
}

TEST_F(Dialogue, TheOfficeOpeningStaysHeardWhateverTheCustomsStampShows) {
    addView(1,
            "[{name: opening, use: ui/story/opening, with: {level: 10, talk: 2, task: task_01, heard: 98}}]");
    enterLevel(10);
    // Reading the single line of talk 2 ends the opening, which is then remembered as heard.
    readLine();
    EXPECT_FALSE(talking());
    openCloseUp("- {name: stamp, use: puzzles/customs_stamp/customs_stamp}");
    // The stamp's tap changes its own saved state. On re-entry the opening must still count as
    // heard and stay silent.
    tap("socket1");
    reenterLevel();
    runFrames(2);
    EXPECT_FALSE(talking());
}

TEST_F(Dialogue, ADelayedTalkStepStartsAnewWhenShownAgainAndAlwaysGivesReturnBack) {
    Object& closeUp = openCloseUp(R"(
      - name: talk
        active: false
        talkAction: {talkID: 2, startTalk: true, aotoTalkTime: 2, playingHeidReturnBtn: true,
                     isCheck: true, checkStringList: "9", OverChangeHelpPage: 1}
        children: [{name: click, size: 100, Hotspot: {}}]
    )");
    Object& step = closeUp.find("root/talk");
    step.show();
    EXPECT_FALSE(isShown("talk/click") || isShown("s1_guizi1/return"));
    wait(1);
    // The step is hidden after 1 of its 2 seconds. When it is shown again the delay starts over:
    // 1.8 seconds later, 2.8 after the first showing, nobody may be talking yet.
    step.hide();
    step.show();
    wait(1.8);
    EXPECT_FALSE(talking());
    readLine();
    // The check on "9" keeps page 1 from being marked. The return button, hidden since the step
    // was first shown, must come back all the same.
    EXPECT_FALSE(pageDone(1));
    EXPECT_TRUE(canReach("s1_guizi1/return"));
}

// A close-up restores only the steps directly under it; this remark comes with what holds it.
TEST_F(Dialogue, ARemarkHeldToItsEndIsNotHeldAgainWithWhatHoldsIt) {
    // The ending step starts hidden and holds talk 1; the remark sits inside well and holds talk
    // 2. Both start on being shown and hide themselves when done, so after re-entry the two could
    // compete for the same panel.
    const std::string closeUp = R"(
      - name: ending
        active: false
        talkAction: {talkID: 1, startTalk: true, saveOpenInfoKey: ending, 完成后是否隐藏自己: true}
        children: [{name: click}]
      - name: well
        baseGuizi: {saveOpenInfoKey: well, DefaultValue: true}
        children:
          - name: remark
            talkAction: {talkID: 2, startTalk: true, saveOpenInfoKey: remark, 完成后是否隐藏自己: true}
            children: [{name: click}]
    )";
    openCloseUp(closeUp);
    EXPECT_EQ(readLine(), "Finn Adair: Second.");
    EXPECT_FALSE(talking());
    // As a step leaves it that opens the conversation and is cut off by a restart.
    SQLManager::ChangeOPState("ending", 1, 1, true);

    reenterLevel();
    wait(1);
    EXPECT_FALSE(isShown("remark"));
    // The conversation that was under way is held again whole, not cut short by the remark.
    EXPECT_EQ(readLine(), "Nora Vale: Is anyone aboard?");
    EXPECT_EQ(readLine(), "Crane: No.");
    EXPECT_EQ(readLine(), "Nora Vale: Odd.");
    EXPECT_FALSE(talking());
}

TEST_F(Dialogue, StartTalkShowsItsObjectUntilTheFirstConversationIsHeld) {
    // The preference is written before the object is spawned, because it is read on starting: 0
    // shows the intro, 1 leaves it hidden.
    for (const int held : {0, 1}) {
        prefs().setInt("startTalkOne", held);
        Object& start = spawn("{StartTalk: {showGo: intro}, children: [{name: intro, active: false}]}");
        EXPECT_EQ(start.find("intro")->active(), held == 0);
    }
}

TEST_F(Dialogue, AChoiceRecordsItsConsequenceOpensItsObjectAndStartsItsConversation) {
    openCloseUp(R"(
      - {name: choice, seleAction: {SeleID: 1, seleNumb: 3, seleA: ../waited, seleB: ../knocked, seleA_int: 4, seleB_int: 5}}
      - {name: waited, active: false}
      - {name: knocked, active: false}
    )");
    EXPECT_EQ(words("info/3/Text"), "Leave");
    // The fourth answer is empty and beyond seleNumb, so no button is made for it.
    EXPECT_FALSE(isShown("info/4"));
    // An answer is visible before it can be tapped, which keeps a hasty tap from choosing while
    // the panel is still opening.
    EXPECT_FALSE(canReach("info/2"));
    settle();
    screenshot("choice");
    tap("info/2");
    // The second answer opens seleB, stores 1 under valueKey5 from seleB_int, and starts
    // conversation 2. Nothing belonging to the first answer may happen.
    EXPECT_TRUE(isShown("knocked") && !isShown("waited") && !isShown("info/2"));
    EXPECT_TRUE(prefs().getInt("valueKey5") == 1 && !prefs().has("valueKey4"));
    EXPECT_EQ(readLine(), "Finn Adair: Second.");
}

TEST_F(Dialogue, AFaultyChoiceIsLoggedAndStillCallsBackAndCloses) {
    // The faults in turn: no row with that ID, an answer without a bar, and counts of 0 and 7,
    // which do not fit the four answers of a row. In each case the first button must still exist
    // and answer 1.
    const std::pair<int, int> idsAndCounts[] = {{99, 2}, {2, 2}, {1, 0}, {1, 7}};
    for (const auto [id, count] : idsAndCounts) {
        int chosen = 0;
        GameManager::showSele(id, {&level(), [&](int answer) { chosen = answer; }}, count);
        runFrames();
        EXPECT_NE(takeErrors(), "");
        // The handle is taken before the tap so that the panel's destruction can be seen
        // afterwards.
        const Handle<Object> panel = GameManager::GetInstance().SelePanelOBJ;
        EXPECT_TRUE(panel && panel->find("info/1"));
        tap("info/1");
        wait(1);
        EXPECT_EQ(chosen, 1);
        EXPECT_FALSE(isShown("info/1") || talking() || panel);
    }
}

}  // namespace
}  // namespace sb
