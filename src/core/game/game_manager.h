#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/data_folder.h"

namespace sb {

class Sprite;
class Task;

/// The game's one global component: configuration, the way between levels, the player's progress, and the
/// openers of the story and pop-up panels.
class GameManager final : public Component {
public:
    /// What `cur_level` holds on the title screen and in the office.
    static constexpr int frontEnd = 122;

    static inline std::string GameID = "628";
    static inline int showADTimes = 240;  ///< Seconds between ticks of the ad timer.
    static inline std::string updataURL;  ///< Base address of the version file.
    static inline std::string updata_apkURL;
    static inline std::string ADConfigURL;
    static inline std::string MoreGameURL;
    static inline bool isChinaAPP = false;
    static inline bool 是否是审核包 = true;  ///< A review build runs no ad timer and no no-network timer.
    static inline int cur_level = 1;
    static inline int Max_level = 16;
    static inline int cur_scene = 1;           ///< N of the view "scene<N>" in front.
    static inline float sceneAnimTime = 0.6f;  ///< Seconds in which an item viewer opens.
    static inline bool showGoToGameBtn = true;
    static inline bool playVideo = false;
    static inline std::string wantGoToSceneName;  ///< Overrides the loading screen's choice, once.

    static void describe(Schema<GameManager>& schema);
    static GameManager& GetInstance();

    // Levels. Every change goes through the loading screen.

    static void loadLevel(int level);
    /// Marks the level after the current one as reached, whichever is entered.
    static void passLevel(int level);
    static void passLevel_sly3(int level);
    static void goHome(const std::string& engineScene);
    static void returnToHome();

    // Progress, in the preferences.

    static void UnlockLevel(int level);
    static int GetLevelState(int level);
    static int GetCurLevel();
    static void SetCurLevel(int level);
    static int GetCurScene();
    static void SetCurScene(int view);
    /// The panel that is in front.
    static std::string GetCurSceneTX();
    static void SetCurSceneTX(const std::string& panel);
    static int GetIsPassOver();
    static void SetIsPassOver();
    static int GetIsPassOver_7();
    static void SetIsPassOver_7();
    static bool GetPassLevel(int level);
    static void SetPassLevel(int level);
    static void clear();
    static int GetStep(int kind);
    static void SetStep(int count, int kind);

    static std::shared_ptr<Sprite> loadUISprite(const std::string& path);
    static std::shared_ptr<Sprite> loadUISpriteByCruLevel(const std::string& name);

    // Hint pages, numbered from 1.

    int HelpMaxPage = 0;
    List<bool> hasOverPage;  ///< Which of the current level's pages are done.
    List<int> buyPageCount;  ///< The pages that can be read: all of them.

    /// 0 for anything but a level.
    static int pageCountOf(int level);
    static std::string pageKey(int level, int page);
    int setHelpMaxPage(int level);
    void setHaveOverPage();
    static void changeCurPage(int page);
    /// Marks a page of the given level. An operation marks its own level's page: it may complete after the
    /// player has left, when `cur_level` already names the title screen or the next level.
    static void markPage(int level, int page);
    void SetbuyPageCount();
    int AddEvent_buyPage(Callback<> listener) { return buyPageCountChange.add(std::move(listener)); }
    void DeleEvent_buyPage(int listener) { buyPageCountChange.remove(listener); }
    static bool GetAllTip_allGame() { return true; }
    static bool GetAllTips(int /*level*/) { return true; }
    static bool GetLevelTips(int /*level*/, int /*page*/) { return true; }
    static void reqHelp();

    // Clues, and the registries of collectibles, endings and achievements. A registration says whether the
    // id was new.

    static void setEventIsOk(const std::string& clue);
    static bool GetEventIsOk(const std::string& clue);
    static void deleAllEvent();
    static bool regestCLPKey(const std::string& collectible);
    static bool regestEndEventKey(const std::string& ending);
    static bool regestKey(const std::string& achievement);

    // Story and pop-up panels.

    /// Ends a dialogue that is open or about to open, with its callback, before this one starts.
    static void showTalk(int id, Callback<> over, const std::string& parentPath = "Canvas_talk/Root");
    /// The callback gets the chosen option, from 1.
    static void showSele(int id, Callback<int> chosen, int optionCount);
    Handle<Object> SelePanelOBJ;  ///< The choice panel opened last.
    static void showTip(int id);
    static void showTip(int id, float seconds, Callback<> over);
    /// Dropped while another message is open.
    static void showMessage(const std::string& title, const std::string& text, Callback<> confirmed = {});
    static void showDead(int view, int talkId, const std::string& prefsKey, float value);
    static void showCLP(const std::string& collectible);
    static void showCJ(const std::string& /*achievement*/) {}
    static void showUpdataSJ();
    static void showVoicePanel();
    static void showSelep(int tipId, float delay);

    // Rating, ads and the network. The game has no ad service, so the ad hooks show nothing.

    int TimerID = 0;  ///< The ad timer; 0 when none runs.
    int NetTimeId = 0;

    static void goToPJ();
    static void goPJPanel() { goToPJ(); }
    static void goToWB();
    static void moGame();
    static bool GetPJState();
    static void SetPJState();
    static bool CanShowFirstTip();
    static void lookVedioAD();
    void loadOver();
    void upDataADTime();
    void levelGameScene();
    void showNextAD() {}
    void showNoNetPanel() {}
    void heidAD() {}
    void showHeidAD() {}
    Task requestNextAD();
    static bool IsConentNet();
    static bool checkInChina();
    static void showChinaPanel();
    static void showInChina();
    /// Fetches the version file for its download address.
    Task UploadConfig();

private:
    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;

    void endTalk();
    void openPendingTalk(int id, const std::string& parentPath);
    void showTipOBJ(int timerId, const Argument& tipId);
    /// A message in the game, so that the player need not read the log.
    void tellOfUnsavedProgress();

    static inline Handle<GameManager> instance;

    Handle<Object> helpPanelOBJ;
    Handle<Object> talkPanelOBJ;
    Handle<Object> tipPanelOBJ;
    Handle<Object> timedTipPanelOBJ;
    Handle<Object> messageShowObj;
    Handle<Object> UpdataSJ;
    Signal<> buyPageCountChange;
    int pendingTalkTimer = 0;
    Callback<> pendingTalkOver;
    DataFolder::Trouble toldTrouble = DataFolder::Trouble::None;
};

}  // namespace sb
