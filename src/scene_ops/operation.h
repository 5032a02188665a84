#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

/// An operation: anything in a level that the player can finish. A subclass decides when that is and calls
/// `onOpen`; what follows from it is set in scene data, in the fields here.
///
/// A subclass with its own `onCreate` calls this one first, and so does one with its own `onFrame` if it
/// uses the per-operation timers.
class baseGuizi : public Component {
public:
    // Where the operation's saved state belongs. 0 becomes the current level and the view in front.
    int LevelInGame = 0;
    int sceneInGame = 0;
    bool isItemPanelShow = false;  ///< It lies in an item panel, whose records have scene 0.

    std::string saveOpenInfoKey;  ///< Without one, whether it is shown is not saved.
    bool DefaultValue = false;    ///< Whether it is shown before anything is saved.

    // Finished flags are written "index", "scene,index" or "ignored,scene,index".
    bool isCheck = false;
    List<std::string> checkStringList;  ///< With `isCheck`, the flags that must be set before it acts.

    // As something that another operation opens.
    bool isCanClose = false;     ///< A pop-up that a tap closes.
    bool closeBtnClose = false;  ///< Its child "return" is hidden while it moves.
    bool playAudio = false;
    std::string openVoice;
    List<Handle<Object>> 关闭后页会关闭的物体列表;  ///< Closed whenever this is hidden.

    // What completion does, in the order in which it does it.
    std::string CallOverMethodString;              ///< A flag to set.
    std::string CallOverChange_flase_value_index;  ///< A flag to clear.
    std::string overChangeValue_inOtherScene;      ///< A flag to set: "level,scene,index".
    List<Handle<Object>> 完成后要关闭的物体列表;   ///< To close.
    List<Handle<Object>> 完成后要打开的物体列表;   ///< To open.
    List<std::string> overDesotryItemNameList;     ///< Items to consume.
    List<std::string> overGetItemNameList;         ///< Items to give.
    List<std::string>
        Overed_Dont_Open_guizi_stringList;           ///< Hot-spots to switch off: "button[,scene[,level]]".
    List<std::string> Overed_Open_guizi_stringList;  ///< Hot-spots to switch on.
    bool over_Aoto_close = false;                    ///< Leave the close-up.
    float over_Aoto_time = 0;
    Signal<> OverEvent;
    bool 完成后是否隐藏自己 = false;                 ///< Hide itself.
    List<std::string> OverOpenOtherGUiziChildList;   ///< Operations to save as shown: "key[,scene[,level]]".
    List<std::string> OverCloseOtherGUiziChildList;  ///< Operations to save as hidden.
    std::string guiziPath;                           ///< An opened cabinet to show in the view: "folder/N".
    std::string Over_close_guiziPath;                ///< One to hide.
    bool OPOverAudio = false;
    std::string OPOverVoiceName;
    int OverChangeHelpPage = 0;  ///< The hint page to mark.

    bool GetItemDontDestory = false;  ///< Has no effect.

    static void describe(Schema<baseGuizi>& schema);
    void check(ContentReport& report) const override;

    /// Whether the prerequisites hold.
    bool GetCanOp() const;
    bool GetSaveData() const;

    /// Completes the operation. There is no guard: each call does everything again.
    void onOpen() { OtherCheck(); }
    void OtherCheck();

    /// Marks a hint page of the operation's own level.
    void markPage(int page) const;

    /// Closes a closable operation when `tapped` is its own object.
    void Click_base(Object& tapped);

protected:
    void onCreate() override;
    void onFrame() override { timeWork(); }
    void onDisable() override;

    void setLevelInGame();

    /// Opens the objects of the completion's open list.
    virtual void op1();
    /// Scales a pop-up to full size and then dims what is behind it; `heldBack` is hidden meanwhile.
    static void growIn(Object& target, Handle<Object> heldBack = {});
    /// Its sound and its saved state, and then shows it.
    void finishOpening(Object& target);

    // An operation that has taken something from the player and completes only after a delay says so in
    // the save, so that leaving in between loses nothing. Completing clears the mark.

    void markPending();
    bool isPending() const;
    void clearPending();
    /// Marks it pending, and calls `complete` from a global timer. That must call `onOpen` or `clearPending`.
    void completeAfter(float seconds, Callback<> complete);
    // For several things under way at once, each with a note such as its item. Completing clears none.
    void markPending(const std::string& note);
    List<std::string> pendingNotes() const;
    void clearPending(const std::string& note);

    /// Saved text of the puzzle. A scene or level of -1 is the operation's own.
    std::string GetOtherInfo(const std::string& key, const std::string& fallback, int scene = -1,
                             int level = -1) const;
    void SetOtherInfo(const std::string& key, const std::string& value, int scene = -1, int level = -1);

    /// Shows or hides an object below the root of the operation's view.
    void chengeSceneOBJState(const std::string& path, bool shown);
    /// That object; none, and nothing logged, where the view has no such object.
    Handle<Object> sceneObject(const std::string& path) const;

    // The close-up around the operation.
    /// Its panel's name; empty outside a close-up or item viewer.
    std::string closeUpName() const;
    void aotoClose();
    void heidRetuenBtn();
    void showRetuenBtn();

    // Timers that run on frame time, and only while the operation is shown.
    int addTimer(float initialOffset, float repeatOffset = 0, int userArg = 0);
    void delTimer(int id);
    void timeWork();
    virtual void onTimer(int /*timerHandle*/, int /*userData*/) {}

    Handle<Object> closeBtn;  ///< The child "return".

private:
    struct FrameTimer {
        int timerID;
        int userArg;
        float remaining;
        float repeatOffset;
    };

    void saveOpenStateOf(const Object& target, bool open);
    void saveOwnStateClosed();
    void closeAll(const List<Handle<Object>>& targets);
    void saveFlag(const std::string& flag, int value);
    void switchHotspots(const List<std::string>& hotspots, bool on);
    void saveOpenStates(const List<std::string>& operations, bool open);
    void switchCabinet(const std::string& path, bool open);
    void hideItself();
    void shrinkAway(Callback<> gone);

    std::string pendingKey;
    List<FrameTimer> timers;
    int curTimeID = 0;
};

}  // namespace sb
