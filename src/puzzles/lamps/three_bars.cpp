/*
 * Keeps three levels in a small model and draws them as rows of lit segments. A press changes the
 * model first, then the gauges are redrawn from it, and only then is the solution tested. Enabling
 * the board or pressing reStart brings back the starting levels.
 */
#include <algorithm>

#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Three levels from 0 to 6, of which each switch raises or lowers two.
struct Bars {
    static constexpr int most = 6;
    List<int> levels{2, 5, 4};

    // Steps beyond either end are lost, so the order of presses matters: btn1 twice from the start
    // takes the first bar from 2 to 5 and then to 6, not 8.
    void move(int bar, int steps) { levels[bar] = std::clamp(levels[bar] + steps, 0, most); }

    void press(int button) {
        // Rows are switches and columns are bars. From 2, 5, 4 the order btn1, btn2, btn1, btn2,
        // btn3 passes 5, 3, 4, then 3, 3, 3, then 6, 1, 3, then 4, 1, 2 and ends at the solution
        // 4, 2, 4.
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
        schema.child("btn1", &g1_btnClickGame::btn1);
        schema.child("btn2", &g1_btnClickGame::btn2);
        schema.child("btn3", &g1_btnClickGame::btn3);
        schema.child("reStart", &g1_btnClickGame::reStart);
        // The gauges' segments.
        schema.child("root1", &g1_btnClickGame::root1);
        schema.child("root2", &g1_btnClickGame::root2);
        schema.child("root3", &g1_btnClickGame::root3);
        for (const char* gauge : {"root1", "root2", "root3"})
            schema.childCount(gauge, Count::atLeast(Bars::most));
        schema.method("init", &g1_btnClickGame::init);
        schema.method("changeValue", &g1_btnClickGame::changeValue);
        schema.method("addNumb", &g1_btnClickGame::addNumb);
        schema.method("deleNumb", &g1_btnClickGame::deleNumb);
    }

private:
    void onStart() override { bindButtons({btn1, btn2, btn3, reStart}, {this, &g1_btnClickGame::Click}); }
    void onEnable() override { init(); }

    void init() {
        bars = {};
        changeValue();
    }

    void Click(int button) {
        // The indices 0 to 2 are the switches; reStart is bound fourth, so it arrives as 3 and
        // takes the other branch.
        if (button < bars.levels.size()) {
            bars.press(button);
        } else {
            bars = {};
        }
        changeValue();
        if (bars.solved() && GetCanOp()) onOpen();
    }

    void changeValue() {
        const Handle<Object> gauges[] = {root1, root2, root3};
        for (int bar = 0; bar < bars.levels.size(); ++bar) {
            const Object& segments = *gauges[bar];
            // A level of 4 lights the segments 0 to 3. Segments past the sixth stay dark.
            for (int i = 0; i < segments.childCount(); ++i) segments.child(i).setActive(i < bars.levels[bar]);
        }
    }

    void addNumb(int number) { step(number, 1); }
    void deleNumb(int number) { step(number, -1); }
    // Takes bars numbered from 1 and ignores other numbers. The gauges show the change only after
    // changeValue.
    void step(int number, int steps) {
        if (number >= 1 && number <= bars.levels.size()) bars.move(number - 1, steps);
    }

    Handle<Object> btn1, btn2, btn3, reStart;
    Handle<Object> root1, root2, root3;
    Bars bars;
};

}  // namespace

SB_COMPONENT(g1_btnClickGame);

}  // namespace sb
