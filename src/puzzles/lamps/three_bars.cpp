#include <algorithm>

#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Three levels from 0 to 6, of which each switch raises or lowers two.
struct Bars {
    List<int> levels{2, 5, 4};

    void move(int bar, int steps) { levels[bar] = std::clamp(levels[bar] + steps, 0, 6); }

    void press(int button) {
        static const List<List<int>> steps{{3, -2, 0}, {-2, 0, -1}, {0, 1, 2}};
        for (int bar = 0; bar < levels.size(); ++bar) move(bar, steps[button][bar]);
    }

    bool solved() const { return levels == List<int>{4, 2, 4}; }
};

/// Three gauges "root1" to "root3", worked by "btn1" to "btn3" and put back by "reStart".
class g1_btnClickGame final : public baseGuizi {
public:
    static void describe(Schema<g1_btnClickGame>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.method("init", &g1_btnClickGame::init);
        schema.method("changeValue", &g1_btnClickGame::changeValue);
        schema.method("addNumb", &g1_btnClickGame::addNumb);
        schema.method("deleNumb", &g1_btnClickGame::deleNumb);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const char* child : {"btn1", "btn2", "btn3", "reStart", "root1", "root2", "root3"}) {
            report.require(static_cast<bool>(find(child)), fmt::format("needs the child \"{}\"", child));
        }
    }

private:
    void onStart() override {
        bindButtons({find("btn1"), find("btn2"), find("btn3"), find("reStart")},
                    {this, &g1_btnClickGame::Click});
    }
    void onEnable() override { init(); }

    void init() {
        bars = {};
        changeValue();
    }

    void Click(int button) {
        if (button < bars.levels.size()) {
            bars.press(button);
        } else {
            bars = {};
        }
        changeValue();
        if (bars.solved() && GetCanOp()) onOpen();
    }

    void changeValue() {
        for (int bar = 0; bar < bars.levels.size(); ++bar) {
            const Object& segments = find(fmt::format("root{}", bar + 1));
            for (int i = 0; i < segments.childCount(); ++i) segments.child(i).setActive(i < bars.levels[bar]);
        }
    }

    void addNumb(int number) { step(number, 1); }
    void deleNumb(int number) { step(number, -1); }
    void step(int number, int steps) {
        if (number >= 1 && number <= bars.levels.size()) bars.move(number - 1, steps);
    }

    Bars bars;
};

}  // namespace

SB_COMPONENT(g1_btnClickGame);

}  // namespace sb
