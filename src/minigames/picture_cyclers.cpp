/*
 * Runs locks made of buttons that each cycle through numbered pictures. `lockList` holds the
 * number at each button; a press advances it, redraws that button and compares the whole list with
 * the answer. A match goes through `success`, anything else through `onWrong`. Subclasses vary the
 * lock by overriding which buttons a press steps, where a showing starts, whether success locks
 * it, and what a wrong state does.
 */
#include "core/events/click_binding.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Buttons that each cycle through their pictures, the children "1", "2" ..., until all show the answer.
/// Until then, every showing starts afresh.
class Change_picture_op : public baseGuizi {
public:
    static void describe(Schema<Change_picture_op>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("item_btn", &Change_picture_op::item_btn);
        schema.field("start", &Change_picture_op::start);
        schema.field("ans", &Change_picture_op::ans);
        schema.method("Click1", &Change_picture_op::Click1);
        schema.method("init", &Change_picture_op::init);
        schema.method("success", &Change_picture_op::success);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        // Returns early because `MAXImage` reads the first button, and the checks below would have
        // none to read.
        if (item_btn.empty() || start.size() != item_btn.size() || ans.size() != item_btn.size())
            return report.require(false, "start and ans need one entry for each button");
        for (const int number : ans)
            report.require(number >= 1 && number <= MAXImage(),
                           fmt::format("there is no picture {}", number));
        // The first button's child count sets the cycle for all of them, so the others need the
        // same numbers.
        for (const Object& button : item_btn) {
            for (int number = 1; number <= MAXImage(); ++number) {
                report.require(bool(button.find(std::to_string(number))),
                               fmt::format("\"{}\" has no picture {}", button.name, number));
            }
        }
    }

    void Click1(Object& button) {
        // A button that is not in the list is ignored.
        if (const int index = item_btn.indexOf(Handle(button)); index >= 0) press(index);
    }

    void init() {
        for (int index = 0; index < item_btn.size(); ++index) {
            NewEventInterface::AddOnEvent(item_btn[index], {this, &Change_picture_op::Click1});
            if (!isOpen) showPicture(index);
        }
    }

    void success() {
        // When this refuses, `isOpen` stays false and the buttons can still be pressed.
        if (!GetCanOp()) return;
        onOpen();
        isOpen = staysOpen();
    }

protected:
    virtual void press(int index) { step(index); }
    virtual bool staysOpen() const { return true; }
    virtual void onWrong() {}
    virtual const List<int>& startingPictures() const { return start; }
    const List<int>& answer() const { return ans; }

    void step(int index) {
        if (isOpen) return;
        // Picture numbers run from 1. With four pictures, 3 % 4 + 1 = 4 and 4 % 4 + 1 = 1, so the
        // last leads back to the first.
        lockList[index] = lockList[index] % MAXImage() + 1;
        showPicture(index);
        audioManager::playButtonSound();
        if (lockList == ans) return success();
        onWrong();
    }

private:
    void onStart() override {
        startOver();
        // Set after the first start, so that `onEnable` does not start over before `onStart` has.
        isInit = true;
    }

    void onEnable() override {
        if (isInit && !isOpen) startOver();
    }

    void startOver() {
        // Asked anew at each fresh start, since an override may answer differently from one
        // showing to the next.
        lockList = startingPictures();
        init();
    }

    void showPicture(int index) {
        for (Object& picture : item_btn[index]->children()) picture.hide();
        Util::SetActive(item_btn[index]->find(std::to_string(lockList[index])), true);
    }

    int MAXImage() const { return item_btn[0]->childCount(); }

    List<Handle<Object>> item_btn;
    List<int> start;
    List<int> ans;
    List<int> lockList;  ///< The picture that each button shows.
    bool isInit = false;
    bool isOpen = false;
};

/// Never locks: its finished flag is set only for as long as the pictures are right. While it is set, a new
/// showing starts from the answer, so that it does not contradict what the flag has let happen elsewhere.
class Change_picture_op_g7_s1_2 final : public Change_picture_op {
public:
    void check(ContentReport& report) const override {
        Change_picture_op::check(report);
        report.require(parseInt(CallOverMethodString).has_value(),
                       "CallOverMethodString must be a plain index");
    }

private:
    bool staysOpen() const override { return false; }
    const List<int>& startingPictures() const override {
        // The record has to be exactly 1 to count. `onWrong` writes 0 at a step that misses the
        // answer, so a player who leaves with wrong pictures gets the usual start next time.
        const bool standing =
            SQLManager::GetOverGuiZi(LevelInGame, sceneInGame, toInt(CallOverMethodString)) == 1;
        return standing ? answer() : Change_picture_op::startingPictures();
    }
    void onWrong() override {
        SQLManager::SaveOverGuiZi(LevelInGame, sceneInGame, toInt(CallOverMethodString), 0);
    }
};

/// Each of the first four buttons also steps another of them.
class Change_picture_s11_guizi3 final : public Change_picture_op {
    void press(int index) override {
        // Indexed by the pressed button: 0 also steps 2, 1 steps 3, 2 steps 1 and 3 steps 0. A
        // fifth button would step alone.
        const List<int> linked{2, 3, 1, 0};
        step(index);
        // If the first step already opened the lock, this one returns at `isOpen` and the answer
        // stays on show.
        if (linked.hasIndex(index)) step(linked[index]);
    }
};

}  // namespace

SB_COMPONENT(Change_picture_op);
SB_COMPONENT(Change_picture_op_g7_s1_2);
SB_COMPONENT(Change_picture_s11_guizi3);

}  // namespace sb
