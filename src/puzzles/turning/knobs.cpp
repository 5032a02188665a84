#include <cmath>

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "engine/tween/tween.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A quarter turn on, and back to 0 after a whole one.
int quarterTurned(int angle, int direction) {
    return (angle + 90 * direction) % 360;
}

/// A tuning knob of twelve positions, each of which lights some of a row of lamps.
class g1_s1_zhuananniu final : public baseGuizi {
public:
    static void describe(Schema<g1_s1_zhuananniu>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.child("1", &g1_s1_zhuananniu::btn1);
        schema.child("lightRoot", &g1_s1_zhuananniu::lightRoot);
        schema.childCount("lightRoot", Count::exactly(7));  // The lamps.
        schema.field("jiaodu", &g1_s1_zhuananniu::jiaodu);
        schema.method("init", &g1_s1_zhuananniu::init);
        schema.method("change", &g1_s1_zhuananniu::change);
    }

private:
    static constexpr int goal = 7;  ///< The only position that lights five lamps.

    void onStart() override {
        bindButtons({btn1}, {this, &g1_s1_zhuananniu::Click});
        init();
    }

    void init() { btn1->angle = 0; }

    void Click() {
        if (std::abs(static_cast<float>(++star1) * jiaodu) >= 360) star1 = 0;
        tween::rotate(btn1, static_cast<float>(star1) * jiaodu, 0.2f);
        change();
        if (star1 == goal) onOpen();
    }

    void change() {
        static const List<int> arr{0, 7, 3, 2, 1, 0, 7, 5, 4, 2, 3, 6};
        for (int i = 0; i < lightRoot->childCount(); ++i) lightRoot->child(i).setActive(i < arr[star1]);
    }

    Handle<Object> btn1;
    Handle<Object> lightRoot;
    float jiaodu = 30;  ///< Degrees a position.
    int star1 = 0;
};

/// A television whose knob steps through its channels. It marks the hint pages 29 to 32 and never completes.
class g9_dianshi final : public baseGuizi {
public:
    static void describe(Schema<g9_dianshi>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("shows", &g9_dianshi::shows);
        schema.field("btn", &g9_dianshi::btn);
    }

private:
    void onStart() override {
        shows[0]->show();
        NewEventInterface::AddOnEvent(btn, {this, &g9_dianshi::click});
        markPage(29);
    }

    void click() {
        z = quarterTurned(z, -1);
        markPage(30 + count);
        if (count < 2) ++count;
        tween::rotate(btn, static_cast<float>(z), 0.5f);
        if (const int channel = firstShown(shows); channel >= 0) {
            shows[channel]->hide();
            shows[(channel + 1) % shows.size()]->show();
        }
    }

    List<Handle<Object>> shows;
    Handle<Object> btn;
    int z = 0;
    int count = 0;
};

/// A tap that is turned left and right. Whenever it is upright again, the turns since are tested.
class g6_shuiLongTou final : public baseGuizi {
public:
    static void describe(Schema<g6_shuiLongTou>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("item", &g6_shuiLongTou::item);
        schema.field("left", &g6_shuiLongTou::left);
        schema.field("right", &g6_shuiLongTou::right);
        schema.field("answer", &g6_shuiLongTou::answer);
        schema.method("check", &g6_shuiLongTou::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        int angle = 0;
        int timesUpright = 0;
        for (const char turn : answer)
            timesUpright += (angle = quarterTurned(angle, turn == '0' ? -1 : 1)) == 0;
        report.require(angle == 0 && timesUpright == 1,
                       "the answer must leave the tap upright at its end only");
    }

private:
    void onStart() override {
        NewEventInterface::AddOnEvent(left, {this, [this] { turn('0', -1); }});
        NewEventInterface::AddOnEvent(right, {this, [this] { turn('1', 1); }});
    }

    void turn(char digit, int direction) {
        value += digit;
        z = quarterTurned(z, direction);
        tween::rotate(item, static_cast<float>(z), 0.5f).onComplete({this, &g6_shuiLongTou::compare});
    }

    void compare() {
        log::info("{}", value);
        if (z != 0) return;
        if (value == answer && GetCanOp()) return onOpen();
        value.clear();
    }

    Handle<Object> item, left, right;
    std::string answer;  ///< "0" for each turn to the left, "1" to the right.
    std::string value;
    int z = 0;
};

}  // namespace

SB_COMPONENT(g1_s1_zhuananniu);
SB_COMPONENT(g9_dianshi);
SB_COMPONENT(g6_shuiLongTou);

}  // namespace sb
