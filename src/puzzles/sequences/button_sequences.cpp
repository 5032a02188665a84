#include "core/events/click_binding.h"
#include "core/time/timers.h"
#include "core/util.h"
#include "engine/tween/tween.h"
#include "puzzles/sequences/click_sequence.h"

namespace sb {
namespace {

/// Each right press lights the button's first child, until the sequence ends or starts over.
class click_by_one_by1 final : public click_by_one_by {
public:
    static void describe(Schema<click_by_one_by1>& schema) { schema.field("btns", &click_by_one_by1::btns); }

    void init() override {
        click_by_one_by::init();
        for (const Object& button : btns) button.child(0).hide();
    }

private:
    void showRightPress(Object& button) override { button.child(0).show(); }

    List<Handle<Object>> btns;
};

/// Every press rocks one object. The optional `marks` keep the count: the first n stand while n presses of
/// the order are right, so a player sees each one taken, and a wrong one clears them.
class click_by_one_by_g7_s2_5 final : public click_by_one_by {
public:
    static void describe(Schema<click_by_one_by_g7_s2_5>& schema) {
        schema.field("item", &click_by_one_by_g7_s2_5::item);
        schema.field("marks", &click_by_one_by_g7_s2_5::marks);
    }

    void init() override {
        click_by_one_by::init();
        showMarks(0);
    }

private:
    void showPress(Object&) override { nudge(item, 7.757f, 0.1f); }
    void showRightPress(Object&) override { showMarks(index); }

    void showMarks(int count) {
        for (int i = 0; i < marks.size(); ++i) Util::SetActive(marks[i], i < count);
    }

    Handle<Object> item;
    List<Handle<Object>> marks;
};

/// The pressed button hops. Only those named by a digit count.
class click_by_one_by_move final : public click_by_one_by {
    static constexpr float top = 98;
    static constexpr float rest = -21;
    static constexpr float seconds = 0.2f;

    bool counts(const Object& button) const override { return isDigit(button.name); }

    void showPress(Object& button) override {
        const auto fall = [&button] { tween::moveY(button, rest, seconds); };
        tween::moveY(button, top, seconds).onComplete({&button, fall});
    }
};

/// Lamps that step through dark, "1" and "2" as they are pressed. It binds its buttons itself.
class click_by_one_by_g7_s4 final : public click_by_one_by {
public:
    static void describe(Schema<click_by_one_by_g7_s4>& schema) {
        schema.field("btns", &click_by_one_by_g7_s4::btns);
    }

    void init() override {
        click_by_one_by::init();
        for (int i = 0; i < cur_values.size(); ++i) setState(i, 0);
    }

private:
    static constexpr int stateCount = 3;
    static constexpr float completeAfterSeconds = 0.4f;

    void onStart() override {
        click_by_one_by::onStart();
        cur_values.resize(btns.size());
        for (Object& button : btns) NewEventInterface::AddOnEvent(button, {this, &click_by_one_by::Click1});
    }

    void showPress(Object& button) override {
        const int i = btns.indexOf(button);
        setState(i, (cur_values[i] + 1) % stateCount);
    }

    void onLastPress() override {
        if (GetCanOp()) timerManager::addTimer(completeAfterSeconds, {this, [this] { finish(); }});
    }

    void setState(int i, int state) {
        cur_values[i] = state;
        for (Object& look : btns[i]->children()) look.hide();
        if (state > 0) Util::SetActive(btns[i]->find(std::to_string(state)), true);
    }

    List<Handle<Object>> btns;
    List<int> cur_values;
};

}  // namespace

SB_COMPONENT(click_by_one_by1);
SB_COMPONENT(click_by_one_by_g7_s2_5);
SB_COMPONENT(click_by_one_by_move);
SB_COMPONENT(click_by_one_by_g7_s4);

}  // namespace sb
