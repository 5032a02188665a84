/*
 * Runs two wiring boards, each of which counts as solved once its wires match a fixed answer and
 * its prerequisites hold. On g1_jiedianxian a tap stores a source and a tap on a target then draws
 * the wire between them; a drawn wire goes only when init clears the whole board. On dianXian a
 * tapped colour is stored and then put on the tapped terminal, where a later tap can replace it.
 */
#include "core/sound/audio_manager.h"
#include "engine/ui/graphic.h"
#include "puzzles/buttons.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// The name of each source's target.
const List<std::string>& pairing() {
    // The position is the index of a child of link and the text is its target's name: child 0 must
    // go to "3", child 1 to "1". Reordering the children of link changes the solution.
    static const List<std::string> targets{"3", "1", "4", "2"};
    return targets;
}

/// Four sources under "btn" to be wired to four targets under "btn2", by a tap on each in turn.
class g1_jiedianxian final : public baseGuizi {
public:
    static void describe(Schema<g1_jiedianxian>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.child("btn", &g1_jiedianxian::sources);
        schema.child("btn2", &g1_jiedianxian::targets);
        schema.child("sele", &g1_jiedianxian::sele);
        schema.child("link", &g1_jiedianxian::link);
        schema.childCount("link",
                          Count::exactly(static_cast<int>(pairing().size())));  // One for each source.
        schema.child("linkBool", &g1_jiedianxian::linkBool);
        schema.child("reStart", &g1_jiedianxian::reStart);
        schema.method("Click1", &g1_jiedianxian::Click1);
        schema.method("Click", &g1_jiedianxian::init);
        schema.method("init", &g1_jiedianxian::init);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const Object& source : link->children()) requirePictures(report, source, pairing());
    }

    void Click1(Object& piece) {
        if (Over) return;
        audioManager::playButtonSound();
        // The parent, not the name, tells a source from a target, so both sides may use the same
        // names.
        if (piece.parent() == sources) changeSele(piece.name);
        if (piece.parent() == targets) choseop(piece.name);
    }

    void init() {
        changeSele("");
        for (const Object& source : link->children()) showOnly(source.children(), -1);
        showOnly(linkBool->children(), -1);
    }

private:
    void onStart() override { bindButtons({reStart}, {this, &g1_jiedianxian::init}); }

    void changeSele(const std::string& source) {
        chosen = source;
        for (Object& highlight : sele->children()) highlight.setActive(highlight.name == source);
    }

    void choseop(const std::string& target) {
        if (chosen.empty()) return;
        // The wire has to be looked up before changeSele empties chosen, which names its source.
        Object& wire = childNamed(childNamed(link, chosen), target);
        Object& marker = childNamed(linkBool, target);
        // The choice is dropped even if the target turns out to be taken, so the player must tap a
        // source again.
        changeSele("");
        if (marker.active()) return;
        wire.show();
        marker.show();
        // Over stays false when the wiring is right but the prerequisites do not hold yet, so the
        // pieces still take taps.
        if (!isOver() || !GetCanOp()) return;
        Over = true;
        onOpen();
    }

    bool isOver() const {
        for (int source = 0; source < pairing().size(); ++source) {
            for (const Object& wire : link->child(source).children()) {
                // The right wire must show and the others be hidden: for child 0, a shown "3"
                // compares true with true and passes, while a shown "2" compares true with false
                // and fails the board.
                if (wire.active() != (wire.name == pairing()[source])) return false;
            }
        }
        return true;
    }

    Handle<Object> sources;
    Handle<Object> targets;
    Handle<Object> sele;      ///< The sources' highlights.
    Handle<Object> link;      ///< The wires, as "source/target".
    Handle<Object> linkBool;  ///< Marks the targets that are taken.
    Handle<Object> reStart;
    std::string chosen;
    bool Over = false;
};

/// Terminals that each need a wire of one colour: a tap chooses the colour, the next a terminal.
class dianXian final : public baseGuizi {
public:
    static void describe(Schema<dianXian>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("select", &dianXian::select);
        schema.field("btns", &dianXian::btns);
        schema.field("shows", &dianXian::shows);
        schema.field("answer", &dianXian::answer);
        // The name "check" reaches compare, not the C++ method check, which examines the content.
        schema.method("check", &dianXian::compare);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(
            select.size() == btns.size() && shows.size() == btns.size() && answer.size() == btns.size(),
            "select, shows and answer need an entry for each of btns");
        for (const int colour : answer) report.require(select.hasIndex(colour), "answer names no colour");
    }

private:
    void onStart() override {
        value.assign(answer.size(), answer.size());
        highlight(-1);
        bindButtons(select, {this, &dianXian::seleClick});
        bindButtons(btns, {this, &dianXian::Click});
    }

    void seleClick(int colour) {
        highlight(colour);
        nowSele = colour;
    }

    void Click(int terminal) {
        highlight(-1);
        // nowSele outlives the highlight, so further terminals can be given the same colour
        // without choosing it again.
        showOnly(shows[terminal]->children(), nowSele);
        value[terminal] = nowSele;
        compare();
    }

    void compare() {
        for (int i = 0; i < value.size(); ++i) {
            if (value[i] != answer[i]) return log::info("{},{}", i, value[i]);
        }
        if (GetCanOp()) OtherCheck();
    }

    void highlight(int colour) {
        // Only the alpha changes, because these objects also take the taps: hiding them would
        // leave no colour to choose.
        for (int i = 0; i < select.size(); ++i)
            select[i]->get<Graphic>()->color = {1, 1, 1, i == colour ? 1.f : 0.f};
    }

    List<Handle<Object>> select;  ///< The colours' highlights, which also take the taps.
    List<Handle<Object>> btns;
    List<Handle<Object>> shows;  ///< Each terminal's wires, a child for each colour.
    List<int> answer;
    List<int> value;
    int nowSele = 0;
};

}  // namespace

SB_COMPONENT(g1_jiedianxian);
SB_COMPONENT(dianXian);

}  // namespace sb
