// Boards on which one switch changes several lamps.

#include "core/events/click_binding.h"
#include "engine/base/strings.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

// Lamps are found by name and not by position, so their order under the parent does not matter.
Object& numbered(const Object& parent, int number) {
    return parent.find(std::to_string(number));
}

void toggle(Object& lamp) {
    lamp.setActive(!lamp.active());
}

/// Five lamps under "root", of which each switch lights some and puts out another.
class g1_ final : public baseGuizi {
public:
    static void describe(Schema<g1_>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.child("root", &g1_::root);
        schema.childCount("root", Count::exactly(5));  // The lamps.
        schema.child("reStartBtn", &g1_::reStartBtn);
        schema.method("openRoot", &g1_::openRoot);
        schema.method("closeRoot", &g1_::closeRoot);
        schema.method("oproot", &g1_::oproot);
        schema.method("check", &g1_::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const Handle<Object>& button : switches())
            report.require(static_cast<bool>(button), "needs btn1 to btn5");
    }

private:
    // The order of this list gives each switch its index: btn1 reaches Click as 0, and so selects
    // the first row of effects.
    List<Handle<Object>> switches() const {
        return {find("btn1"), find("btn2"), find("btn3"), find("btn4"), find("btn5")};
    }

    void onStart() override {
        bindButtons(switches(), {this, &g1_::Click});
        // No child has the index -1, so this puts out all five lamps.
        bindButtons({reStartBtn}, {this, [this] { showOnly(root->children(), -1); }});
    }

    void Click(int index) {
        struct Effect {
            List<int> lights;
            List<int> darkens;
        };
        // A row belongs to a switch, and the numbers in it are lamp names, counted from 1. Lamps
        // are set rather than toggled, so repeating a press changes nothing more. The order btn3,
        // btn4, btn5, btn2, btn1 solves the board from any state, because each lamp put out on the
        // way is lit by a later press: 4 by btn4, 2 by btn5, 3 by btn2 and 1 by btn1.
        static const List<Effect> effects{{{1}, {}}, {{2, 3}, {1}}, {{5, 3}, {4}}, {{4}, {2}}, {{2, 5}, {3}}};
        for (const int lamp : effects[index].lights) openRoot(lamp);
        for (const int lamp : effects[index].darkens) closeRoot(lamp);
        compare();
    }

    void compare() {
        // When GetCanOp refuses, the lamps stay as they are, and the next press that leaves all of
        // them lit asks again.
        if (allShown(root->children()) && GetCanOp()) onOpen();
    }

    // These three change one lamp and do not test the board; Click calls compare itself once a
    // whole row has been applied.
    void openRoot(int lamp) { numbered(root, lamp).show(); }
    void closeRoot(int lamp) { numbered(root, lamp).hide(); }
    void oproot(int lamp) { toggle(numbered(root, lamp)); }

    Handle<Object> root;
    Handle<Object> reStartBtn;
};

/// A ring of five lamps. A switch toggles its own and the two across from it.
class g1_s11_clickGame final : public baseGuizi {
public:
    static void describe(Schema<g1_s11_clickGame>& schema) {
        // This goes with compare, which completes without asking GetCanOp. The boards here that
        // declare false ask it first.
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("anRoot", &g1_s11_clickGame::anRoot);
        schema.field("lightRoot", &g1_s11_clickGame::lightRoot);
        schema.field("btnRoot", &g1_s11_clickGame::btnRoot);
        schema.childCountOf("anRoot", &g1_s11_clickGame::anRoot, Count::exactly(5));
        schema.childCountOf("lightRoot", &g1_s11_clickGame::lightRoot, Count::exactly(5));
        schema.childCountOf("btnRoot", &g1_s11_clickGame::btnRoot, Count::exactly(5));
        schema.method("changeColor", &g1_s11_clickGame::changeColor);
        schema.method("check", &g1_s11_clickGame::compare);
    }

private:
    void onStart() override { bindButtons(btnRoot->children(), {this, &g1_s11_clickGame::Click}); }

    void Click(int index) {
        // The switch's name decides which lamp is its own, so the switches may stand in any order
        // under btnRoot.
        const int own = toInt(btnRoot->child(index).name) - 1;
        // The remainder closes the ring: switch "4" has own = 3 and toggles the lamps 4, 1 and 2.
        // From a dark ring, pressing every switch once toggles each lamp three times and so lights
        // them all.
        for (const int along : {0, 2, 3}) changeColor(std::to_string((own + along) % 5 + 1));
        compare();
    }

    void compare() {
        if (allShown(lightRoot->children())) onOpen();
    }

    // Both pictures are toggled from their own state, so they stay opposite only if they start
    // that way. compare looks at lightRoot alone.
    void changeColor(const std::string& lamp) {
        toggle(lightRoot->find(lamp));
        toggle(anRoot->find(lamp));
    }

    Handle<Object> anRoot;  ///< The unlit pictures.
    Handle<Object> lightRoot;
    Handle<Object> btnRoot;
};

/// Four lamps to be turned from red to green. Once solved it stays so, and completes again at every start.
class g3_light final : public baseGuizi {
public:
    static void describe(Schema<g3_light>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("that the lamps are all green");
        schema.field("shows", &g3_light::shows);
        // The table in click reaches up to shows[3], hence at least four entries.
        schema.entries("shows", &g3_light::shows, Count::atLeast(4));
        schema.field("btns", &g3_light::btns);
        schema.method("change", &g3_light::change);
        schema.method("check", &g3_light::compare);
    }

private:
    static bool isRed(const Object& lamp) { return lamp.find("red")->active(); }
    // Both children are set together, so that isRed can judge a lamp by "red" alone.
    static void setRed(const Object& lamp, bool red) {
        lamp.find("red")->setActive(red);
        lamp.find("green")->setActive(!red);
    }

    void onStart() override {
        // A board already solved returns no switches to use: its lamps are set to green, and it
        // completes without binding any clicks.
        if (GetOtherInfo("g3_light", "false") != "true") return bindQuietly(btns, {this, &g3_light::click});
        for (const Object& lamp : shows) setRed(lamp, false);
        onOpen();
    }

    void click(int index) {
        // Rows are switches and numbers are lamps, both counted from 0. From all red, pressing 0,
        // 1 and 3 once each solves it: lamps 0 and 1 change once, lamps 2 and 3 three times. A
        // switch beyond the table changes no lamp.
        static const List<List<int>> toggled{{1, 2, 3}, {2, 3}, {0, 3}, {0, 2, 3}};
        for (const int lamp : toggled.hasIndex(index) ? toggled[index] : List<int>()) change(lamp);
        compare();
    }

    void compare() {
        for (const Object& lamp : shows) {
            if (isRed(lamp)) return;
        }
        // The key and the value must stay the same as those onStart reads, or the solved state is
        // not found again.
        SetOtherInfo("g3_light", "true");
        onOpen();
    }

    void change(int lamp) { setRed(shows[lamp], !isRed(shows[lamp])); }

    List<Handle<Object>> shows;
    List<Handle<Object>> btns;
};

/// A grid of 4 x 4, named by row and column from "11". A switch toggles its cell and the neighbours.
class g5_daying final : public baseGuizi {
public:
    static void describe(Schema<g5_daying>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("btn", &g5_daying::btn);
        schema.field("show", &g5_daying::show);
        schema.childCountOf("show", &g5_daying::show, Count::exactly(side * side));  // The cells.
        schema.method("change", &g5_daying::change);
        schema.method("check", &g5_daying::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(btn && show, "needs switches and cells");
    }

private:
    static constexpr int side = 4;

    void onStart() override { bindQuietly(btn->children(), {this, &g5_daying::click}); }
    // Clicks are bound once at the start, but the cells go dark each time the board is enabled, so
    // a half-finished attempt is not kept.
    void onEnable() override { showOnly(show->children(), -1); }

    void click(int index) {
        const auto onBoard = [](int line) { return line >= 1 && line <= side; };
        const int own = toInt(btn->child(index).name);
        // Tens are the row and units the column, so 10 moves a row and 1 a column. Switch 14
        // toggles 24, 13 and 14; 4 is dropped for its row 0, and 15 for its column 5.
        for (const int cell : {own - 10, own + 10, own - 1, own + 1, own}) {
            if (onBoard(cell / 10) && onBoard(cell % 10)) change(numbered(show, cell));
        }
        compare();
    }

    void change(Object& cell) { toggle(cell); }

    void compare() {
        if (allShown(show->children())) onOpen();
    }

    Handle<Object> btn;   ///< Its children are the switches.
    Handle<Object> show;  ///< Its children are the lit cells.
};

}  // namespace

SB_COMPONENT(g1_);
SB_COMPONENT(g1_s11_clickGame);
SB_COMPONENT(g3_light);
SB_COMPONENT(g5_daying);

}  // namespace sb
