/*
 * Runs three pop-up puzzles in which a press moves a slider one place along a row, and the lock
 * opens once the sliders stand at their answer. The shared base keeps a PingPong counter for each
 * slider and the isOpen flag; the subclasses tie those counters to scene objects, tween them to
 * stored coordinates and call onOpen(). startAt() has to load the counters before a press or a
 * move, because the handlers index them directly. The content checks hold the list lengths and
 * ranges which that indexing relies on.
 */
#include <algorithm>
#include <array>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tween.h"
#include "minigames/pop_up_moves.h"
#include "minigames/steps.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Sliders that each run back and forth over a row of places, one place to a press.
class SliderLock : public baseGuizi {
protected:
    /// For the content check.
    static void requirePlaces(ContentReport& report, int sliderCount, int places, const List<int>& values) {
        // With a single place, PingPong::step() at 0 would turn round and go on to -1, which is
        // outside the row.
        report.require(places >= 2, "a slider needs at least two places");
        // Each answer entry is compared with the slider of the same index, so a longer answer
        // would make standAt() read past the sliders.
        report.require(values.size() == sliderCount, "needs one start and one answer for each slider");
        for (const int value : values)
            report.require(value >= 0 && value < places, fmt::format("there is no place {}", value));
    }

    // Appends one counter per value, so it has to run once only. Each counter begins with `down`
    // false: with three places, a slider at 0 goes to 1, 2, 1, 0 on later presses, and one that
    // starts at 2 turns at once and goes to 1.
    void startAt(const List<int>& values) {
        for (const int value : values) sliders.push_back({value});
    }

    /// Compares as many sliders as the answer has entries.
    bool standAt(const List<int>& answer) const {
        for (int i = 0; i < answer.size(); ++i) {
            if (sliders[i].value != answer[i]) return false;
        }
        return true;
    }

    List<PingPong> sliders;
    bool isOpen = false;
};

/// A pop-up with up to five level sliders, "op/1" to "op/5". It asks for no prerequisites.
class pic_R_L_move final : public SliderLock {
public:
    static void describe(Schema<pic_R_L_move>& schema) {
        for (int i = 0; i < maxSliders; ++i) {
            schema.field(fmt::format("lock{}", i + 1), starts()[i]);
            schema.field(fmt::format("ans{}", i + 1), answers()[i]);
        }
        schema.field("targetPos1", &Self::targetPos1);
        schema.field("targetPos2", &Self::targetPos2);
        schema.field("targetPos3", &Self::targetPos3);
        schema.field("targetPos4", &Self::targetPos4);
        schema.field("levelCount", &Self::levelCount);
        schema.field("btnCount", &Self::btnCount);
        schema.method("Click1", &Self::pressSlider);
        schema.method("Click1", &Self::pressBackdrop);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        // Leaves before valuesOf() runs, which would read past the five member pointers if
        // btnCount were 6 or more.
        if (!comparesSliders()) return report.require(false, "btnCount must be 1 to 5");
        for (const Numbered& fields : {starts(), answers()})
            requirePlaces(report, btnCount, levelCount, valuesOf(fields, btnCount));
    }

private:
    static constexpr int maxSliders = 5;
    using Self = pic_R_L_move;
    using Numbered = std::array<int Self::*, maxSliders>;

    // Pointers to the numbered fields let a loop reach lock1 to lock5 by index, while scene data
    // still sets each one by name.
    static Numbered starts() {
        return {&Self::lock1, &Self::lock2, &Self::lock3, &Self::lock4, &Self::lock5};
    }
    static Numbered answers() { return {&Self::ans1, &Self::ans2, &Self::ans3, &Self::ans4, &Self::ans5}; }

    List<int> valuesOf(const Numbered& fields, int count) const {
        List<int> values;
        for (int i = 0; i < count; ++i) values.push_back(this->*fields[i]);
        return values;
    }

    void onEnable() override { openPopUp(object()); }

    void onStart() override {
        // All five counters are made even if the scene has fewer sliders, so that counter i
        // belongs to the object numbered i + 1 whichever ones are missing.
        startAt(valuesOf(starts(), maxSliders));
        // The picture is bound too, so that its taps do not reach the backdrop.
        for (const Handle<Object>& part : {Handle(object()), find("Image")}) {
            if (part)
                NewEventInterface::AddOnEvent(part, {this, [this](Object& on) { pressBackdrop({on}); }});
        }
        for (int i = 0; i < maxSliders; ++i) {
            if (!slider(i)) continue;
            EventInterface::AddOnEvent(slider(i), object(), "Click1", "onClick");
            changePassWord(slider(i), sliders[i].value);
        }
    }

    void pressBackdrop(Transform pressed) {
        if (pressed.object == object()) closePopUp(object());
    }

    void pressSlider(Object& pressed) {
        for (int i = 0; i < maxSliders; ++i) {
            if (slider(i) != Handle(pressed)) continue;
            sliders[i].step(levelCount);
            changePassWord(pressed, sliders[i].value);
        }
    }

    // Shows a slider's new value, then compares the first btnCount sliders with their answers; the
    // counter must have been stepped before the call. With btnCount 3, sliders 4 and 5 still slide
    // but their places do not matter.
    void changePassWord(Object& moved, int value) {
        if (isOpen) return;
        const List<float> places{targetPos1, targetPos2, targetPos3, targetPos4};
        // Only four coordinates exist, so with a levelCount of 5 a slider at value 4 goes to x =
        // 0.
        tween::moveX(moved, places.hasIndex(value) ? places[value] : 0, 0.3f);
        audioManager::playButtonSound();
        // With btnCount 0 the answer list would be empty and standAt() would hold at once, so the
        // first test keeps such a lock shut.
        if (!comparesSliders() || !standAt(valuesOf(answers(), btnCount))) return;
        onOpen();
        isOpen = true;
    }

    Handle<Object> slider(int index) const { return find(fmt::format("op/{}", index + 1)); }
    bool comparesSliders() const { return btnCount >= 1 && btnCount <= maxSliders; }

    int lock1 = 0, lock2 = 0, lock3 = 0, lock4 = 0, lock5 = 0;
    int ans1 = 0, ans2 = 0, ans3 = 0, ans4 = 0, ans5 = 0;
    float targetPos1 = 0, targetPos2 = 0, targetPos3 = 0, targetPos4 = 0;
    int levelCount = 0;  ///< The number of places.
    int btnCount = 0;    ///< How many of the sliders are compared.
};

/// Any number of sliders, upright unless `isX_Move` is set.
class pic_UP_Down_move final : public SliderLock {
public:
    static void describe(Schema<pic_UP_Down_move>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("item_btn", &pic_UP_Down_move::item_btn);
        schema.field("lockList", &pic_UP_Down_move::lockList);
        schema.field("ansList", &pic_UP_Down_move::ansList);
        schema.field("targetPos", &pic_UP_Down_move::targetPos);
        schema.field("isX_Move", &pic_UP_Down_move::isX_Move);
        schema.field("levelCount", &pic_UP_Down_move::levelCount);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const List<int>& values : {lockList, ansList})
            requirePlaces(report, item_btn.size(), targetPos.size(), values);
    }

private:
    void onStart() override {
        // Replaces any scene value, so that a step stays within targetPos, which slide() indexes
        // without a test.
        levelCount = targetPos.size();
        startAt(lockList);
        for (int i = 0; i < item_btn.size(); ++i) {
            // The index is captured by value, since the handler runs after the loop has ended.
            NewEventInterface::AddOnEvent(item_btn[i], {this, [this, i] { Click(i); }});
            slide(i);
        }
        openIfRight();
    }

    void Click(int index) {
        if (isOpen) return;
        sliders[index].step(levelCount);
        slide(index);
        audioManager::playButtonSound();
        openIfRight();
    }

    void slide(int index) {
        (isX_Move ? tween::moveX : tween::moveY)(item_btn[index], targetPos[sliders[index].value], 0.3f);
    }

    // If the sliders are right while GetCanOp() is false, nothing opens and the result is not
    // remembered; the comparison is made again only after another press.
    void openIfRight() {
        if (!standAt(ansList) || !GetCanOp()) return;
        onOpen();
        isOpen = true;
    }

    List<Handle<Object>> item_btn;
    List<int> lockList;  ///< The start.
    List<int> ansList;
    List<float> targetPos;
    bool isX_Move = false;
    int levelCount = 0;  ///< Whatever scene data sets, the number of places once it starts.
};

/// Beads with three places each. A bead is the first child of its track.
class g4_s1_guizi4_moveQIU final : public SliderLock {
public:
    static void describe(Schema<g4_s1_guizi4_moveQIU>& schema) {
        schema.field("items", &g4_s1_guizi4_moveQIU::items);
        schema.field("pos", &g4_s1_guizi4_moveQIU::pos);
        schema.field("starts", &g4_s1_guizi4_moveQIU::starts);
        schema.field("cur_values", &g4_s1_guizi4_moveQIU::cur_values);
        schema.field("end_values", &g4_s1_guizi4_moveQIU::end_values);
        // The signature picks the check() without arguments, as the content check has the same
        // name.
        schema.method<void(), g4_s1_guizi4_moveQIU>("check", &g4_s1_guizi4_moveQIU::check);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(pos.size() == places, "pos needs three entries");
        // The beads are drawn from starts but counted from cur_values, so a difference would show
        // a bead in one place and compare it in another.
        report.require(starts == cur_values, "starts and cur_values must be alike");
        for (const List<int>& values : {starts, end_values})
            requirePlaces(report, items.size(), places, values);
    }

    void check() {
        if (!standAt(end_values) || !GetCanOp()) return;
        // Blocks further clicks at once, while the opening waits out the 0.2 seconds that the last
        // bead needs to slide home.
        isOpen = true;
        completeAfter(slideTime, {this, &baseGuizi::onOpen});
    }

private:
    static constexpr int places = 3;
    static constexpr float slideTime = 0.2f;

    void onStart() override {
        startAt(cur_values);
        for (int i = 0; i < items.size(); ++i) {
            NewEventInterface::AddOnEvent(bead(i), {this, [this, i] { click(i); }});
            bead(i).position.x = pos[starts[i]];
        }
        if (isPending()) onOpen();
    }

    void click(int index) {
        if (isOpen) return;
        audioManager::playButtonSound();
        sliders[index].step(places);
        tween::moveX(bead(index), pos[sliders[index].value], slideTime);
        check();
    }

    Object& bead(int index) const { return items[index]->child(0); }

    List<Handle<Object>> items;  ///< The tracks.
    List<float> pos;
    List<int> starts;      ///< Where the beads are first drawn.
    List<int> cur_values;  ///< Where they count from.
    List<int> end_values;
};

}  // namespace

SB_COMPONENT(pic_R_L_move);
SB_COMPONENT(pic_UP_Down_move);
SB_COMPONENT(g4_s1_guizi4_moveQIU);

}  // namespace sb
