/*
 * Runs three puzzles solved by pressing buttons in a suitable order. One does arithmetic on a
 * counter and tests it after each press. The other two share a base that connects the buttons and
 * passes on the index of the pressed one; they collect button names in `value` and compare that
 * with `answer`. In all three a right result still has to get past `GetCanOp`, and a refusal
 * leaves the puzzle playable.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A counter of four digits that must be brought to 9472 with "clear", "times ten" and "plus nine".
class miniGame_9472 final : public baseGuizi {
public:
    static void describe(Schema<miniGame_9472>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("deleBtn", &miniGame_9472::deleBtn);
        schema.field("mulpit10Btn", &miniGame_9472::mulpit10Btn);
        schema.field("add9Btn", &miniGame_9472::add9Btn);
        schema.field("showTexts", &miniGame_9472::showTexts);
        schema.entries("showTexts", &miniGame_9472::showTexts, {0, 4});  // The counter's digits.
        schema.method("show", &miniGame_9472::show);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(deleBtn && mulpit10Btn && add9Btn, "needs all three buttons");
    }

    void show() {
        // Keeps the last four digits: 94720 becomes 4720, and 9999 + 9 becomes 8. The puzzle
        // depends on this. Starting from 0, "times ten" and "plus nine" give only multiples of 9,
        // but 9472 leaves a remainder of 4, so it can be reached only after digits have been cut
        // off.
        cur_value %= 10000;
        const std::string digits = cur_value == 0 ? " " : std::to_string(cur_value);
        log::info("{}", digits);
        // Pads on the left, so 47 puts blanks in the first two texts. Zero shows as four blanks.
        const std::string padded = fmt::format("{:>4}", digits);
        for (int i = 0; i < std::min(showTexts.size(), 4); ++i) showTexts[i]->text = padded.substr(i, 1);
        if (cur_value != target) return;
        // Blocks the buttons during the delay, so the counter cannot change before `openOrResume`
        // runs.
        isOver = true;
        timerManager::addTimer(0.4f, {this, &miniGame_9472::openOrResume});
    }

private:
    static constexpr int target = 9472;

    void onStart() override {
        for (Object& button : {deleBtn, mulpit10Btn, add9Btn})
            NewEventInterface::AddOnEvent(button, {this, &miniGame_9472::click});
    }

    void click(Object& button) {
        if (isOver) return;
        audioManager::playButtonSound();
        if (deleBtn == button) cur_value = 0;
        if (mulpit10Btn == button) cur_value *= 10;
        if (add9Btn == button) cur_value += 9;
        show();
    }

    void openOrResume() {
        // On a refusal this turns false again and the buttons work on from 9472.
        isOver = GetCanOp();
        if (isOver) onOpen();
    }

    Handle<Object> deleBtn;
    Handle<Object> mulpit10Btn;
    Handle<Object> add9Btn;
    List<Handle<Text>> showTexts;
    int cur_value = 0;
    bool isOver = false;
};

/// Buttons whose names, in the order of pressing, must spell the answer.
class PressOrderLock : public baseGuizi {
public:
    static void describe(Schema<PressOrderLock>& schema) {
        schema.field("btns", &PressOrderLock::btns);
        schema.field("answer", &PressOrderLock::answer);
    }

protected:
    // Overrides must call this to have their buttons connected. The index is captured by value, so
    // each listener keeps its own.
    void onStart() override {
        for (int i = 0; i < btns.size(); ++i)
            NewEventInterface::AddOnEvent(btns[i], {this, [this, i] { click(i); }});
    }

    virtual void click(int index) = 0;

    List<Handle<Object>> btns;
    std::string answer;
    std::string value;
};

/// Each button counts once and shows its marker; the order is judged when all are down.
class shunxuAnxia final : public PressOrderLock {
public:
    static void describe(Schema<shunxuAnxia>& schema) { schema.field("shows", &shunxuAnxia::shows); }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(shows.size() == btns.size(), "needs one marker for each button");
        std::string names;
        for (const Object& button : btns) names += button.name;
        // Compares the joined names with the answer by character: buttons "1", "2" and "3" give
        // "123", of which "312" is a valid rearrangement.
        report.require(std::is_permutation(names.begin(), names.end(), answer.begin(), answer.end()),
                       "the answer must name every button once");
    }

private:
    void onStart() override {
        PressOrderLock::onStart();
        // Active markers also record which buttons are down, so they have to start hidden.
        startOver();
    }

    void click(int index) override {
        if (shows[index]->active()) return;
        value += btns[index]->name;
        shows[index]->show();
        for (const Object& marker : shows) {
            if (!marker.active()) return;
        }
        // With the answer "312", pressing 1, 2, 3 is judged at the third press and clears
        // everything. After a success the markers stay up, which makes `click` ignore further
        // presses.
        if (value == answer && GetCanOp()) return OtherCheck();
        startOver();
    }

    void startOver() {
        for (Object& marker : shows) marker.hide();
        value.clear();
    }

    List<Handle<Object>> shows;
};

/// Each press flashes a picture; the answer may come after any number of wrong presses.
class shunxuAnime final : public PressOrderLock {
public:
    static void describe(Schema<shunxuAnime>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("shows", &shunxuAnime::shows);
        schema.field("animeTime", &shunxuAnime::animeTime);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const Object& button : btns)
            report.require(shows && shows->find(button.name),
                           fmt::format("\"{}\" has no picture", button.name));
    }

private:
    void click(int index) override {
        Object& picture = shows->find(btns[index]->name);
        tween::sequence(*this)
            .append(tween::fade(picture, 1, animeTime))
            .append(tween::fade(picture, 0, animeTime))
            .onComplete({this, [this, index] { flashed(index); }});
        // Hidden until `flashed` shows them again, so one press ends before the next begins. With
        // the default time a flash takes 0.2 + 0.2 = 0.4 seconds.
        for (Object& button : btns) button.hide();
    }

    void flashed(int index) {
        value += btns[index]->name;
        for (Object& button : btns) button.show();
        // The answer may stand anywhere in the presses so far: "45312" contains "312". Wrong
        // presses therefore need no clearing.
        if (value.find(answer) == std::string::npos) return;
        if (GetCanOp()) return OtherCheck();
        // Without this, the old presses would still contain the answer and the next press,
        // whatever it is, would count as right.
        value.clear();
    }

    Handle<Object> shows;
    float animeTime = 0.2f;  ///< Of each half of a flash.
};

}  // namespace

SB_COMPONENT(miniGame_9472);
SB_COMPONENT_BASE(PressOrderLock);
SB_COMPONENT(shunxuAnxia);
SB_COMPONENT(shunxuAnime);

}  // namespace sb
