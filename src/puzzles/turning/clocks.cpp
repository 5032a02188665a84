#include "core/events/click_binding.h"
#include "engine/tween/tween.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Where the two hands stand, in twelfths of the dial. 0 and 12 are both the top, but only 12 is an answer.
struct Hands {
    int hour;
    int minute;

    friend bool operator==(Hands, Hands) = default;
};

/// A dial with a button for each hand.
class SettableClock : public baseGuizi {
public:
    static void describe(Schema<SettableClock>& schema) {
        schema.field("hour", &SettableClock::hour);
        schema.field("minute", &SettableClock::minute);
        schema.field("hourBtn", &SettableClock::hourBtn);
        schema.field("minuteBtn", &SettableClock::minuteBtn);
        schema.method("check", &SettableClock::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(hour && minute && hourBtn && minuteBtn, "needs two hands and two buttons");
    }

protected:
    SettableClock(Hands start, Hands target, bool locksWhenSolved)
        : hands(start), target(target), locksWhenSolved(locksWhenSolved) {}

private:
    static float angleOfStep(int step) { return -30 * static_cast<float>(step % 12); }

    void onStart() override {
        NewEventInterface::AddOnEvent(hourBtn, {this, [this] { advance(hour, hands.hour); }});
        NewEventInterface::AddOnEvent(minuteBtn, {this, [this] { advance(minute, hands.minute); }});
        hour->angle += angleOfStep(hands.hour);
        minute->angle += angleOfStep(hands.minute);
    }

    void advance(Object& hand, int& step) {
        if (isover) return;
        step = step % 12 + 1;
        tween::rotateWorld(hand, angleOfStep(step), 0.5f);
        compare();
    }

    void compare() {
        if (hands != target || !GetCanOp()) return;
        isover = locksWhenSolved;
        OtherCheck();
    }

    Handle<Object> hour, minute, hourBtn, minuteBtn;
    Hands hands;
    Hands target;
    bool locksWhenSolved;
    bool isover = false;
};

/// A wall clock at a quarter to three, to be set to half past eleven.
class g7_clock final : public SettableClock {
public:
    g7_clock() : SettableClock({2, 9}, {11, 6}, false) {}
};

/// A pocket watch at twelve, to be set to twenty past seven.
class g8_huaibiao final : public SettableClock {
public:
    g8_huaibiao() : SettableClock({0, 0}, {7, 4}, true) {}
};

}  // namespace

SB_COMPONENT_BASE(SettableClock);
SB_COMPONENT(g7_clock);
SB_COMPONENT(g8_huaibiao);

}  // namespace sb
