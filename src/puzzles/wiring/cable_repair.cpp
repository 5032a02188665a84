/*
 * Applies the selected item to the tapped core or to the spare wire's place, then saves, updates
 * the lamps and tests for the finished cable. The list state drives all of this: pictures, lamps,
 * save and solution are worked out from it. At the start it is restored from the save before
 * anything is shown, and solving ends in OtherCheck after a short delay.
 */
#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "puzzles/buttons.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr const char* saveName = "dianxian";
constexpr const char* blade = "g5_daopian";
constexpr const char* tape = "g5_jiaodai";
constexpr const char* wire = "g5_dianxian";

// What a core can be, in the save and as the name of its picture.
constexpr const char* untouched = "default";
constexpr const char* cut = "bad";
constexpr const char* taped = "good";

constexpr int spare = 3;  ///< The spare wire's place comes after the three cores.
constexpr int tapedPage = 45;
constexpr int wirePage = 46;

// Accepts a save only as a whole: three known core states, then the wire or nothing. Thus
// "good,good" is dropped for the starting cable, whose middle core is already cut.
List<std::string> stateFrom(const std::string& saved) {
    const List<std::string> state = split(saved, ',');
    bool sound = state.size() == spare + 1 && (state[spare].empty() || state[spare] == wire);
    // The flag in the loop condition keeps a list of the wrong length from being indexed.
    for (int i = 0; sound && i < spare; ++i)
        sound = state[i] == untouched || state[i] == cut || state[i] == taped;
    return sound ? state : List<std::string>{untouched, cut, untouched, ""};
}

/// A cable of three cores to be cut and taped, and a place for a spare wire. Every tap is saved.
class g15_dianXian final : public baseGuizi {
public:
    static void describe(Schema<g15_dianXian>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("which pieces of the cable are mended");
        schema.field("show", &g15_dianXian::show);
        schema.field("btn", &g15_dianXian::btn);
        schema.field("red", &g15_dianXian::red);
        schema.field("green", &g15_dianXian::green);
        schema.field("noNothingToPutOBJ", &g15_dianXian::noNothingToPutOBJ);
        schema.method("setSaveValue", &g15_dianXian::setSaveValue);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(red && green, "it needs the lamps red and green");
        // Returns early because the loop below indexes the first three entries of show.
        if (show.size() != spare + 1 || btn.size() != show.size())
            return report.require(false, "show and btn need four entries each");
        for (int i = 0; i < spare; ++i) requirePictures(report, show[i], {untouched, cut, taped});
    }

private:
    // An empty state is no problem here: isRepaired compares whole lists, so the red lamp is
    // shown.
    void onEnable() override { showLamp(); }

    void onStart() override {
        state = stateFrom(GetOtherInfo(saveName, ""));
        for (int core = 0; core < spare; ++core) showCore(core);
        for (Object& child : show[spare]->children()) child.hide();
        show[spare]->setActive(state[spare] == wire);
        showLamp();
        bindQuietly(btn, {this, &g15_dianXian::click});
        if (isPending()) solve();
    }

    void click(int segment) {
        if (isover) return;
        audioManager::playButtonSound();
        const std::string item = selectedItem();
        // A copy to compare with afterwards. Cutting a cut core or taping an untouched one leaves
        // the state equal, which counts as a tap that did nothing.
        const List<std::string> before = state;
        if (segment != spare) {
            workOn(segment, item);
        } else if (item == wire && state[spare] != wire) {
            // Reached only while the place is empty, so a second wire is never used up on it.
            putWire();
        }
        if (state == before && noNothingToPutOBJ) noNothingToPutOBJ->show();
        setSaveValue();
        showLamp();
        if (isRepaired()) solve();
    }

    void workOn(int core, const std::string& tool) {
        // The blade works on a taped core as well. That is the way back for the third core, which
        // must end up cut, if it was taped by mistake.
        if (tool == blade) state[core] = cut;
        // Tape holds only on a cut core, so an untouched one needs the blade first.
        if (tool == tape && state[core] == cut) {
            state[core] = taped;
            if (core == 1) markPage(tapedPage);
        }
        showCore(core);
    }

    void putWire() {
        show[spare]->show();
        popIn(show[spare]);
        // The wire leaves the inventory here, whereas workOn makes no such call for the blade or
        // the tape.
        gameSceneManager::instance->useItem(wire);
        SQLManager::ChangePutItemState(wire + saveOpenInfoKey, LevelInGame, sceneInGame, true);
        state[spare] = wire;
        markPage(wirePage);
    }

    /// No core is wanted untouched, as nothing undoes a cut.
    bool isRepaired() const { return state == List<std::string>{taped, taped, cut, wire}; }

    void solve() {
        // Set before the delay, so that taps in between can neither change the cable nor start a
        // second completion.
        isover = true;
        completeAfter(0.3f, {this, &g15_dianXian::OtherCheck});
    }

    // Uses the order and the comma that stateFrom expects; the finished cable is saved as
    // "good,good,bad,g5_dianxian".
    void setSaveValue() { SetOtherInfo(saveName, join(state, ",")); }

    void showCore(int core) {
        // Pictures are matched by name, so renaming one without its state constant would leave the
        // core blank in that state.
        for (Object& picture : show[core]->children()) picture.setActive(picture.name == state[core]);
    }

    void showLamp() {
        red->setActive(!isRepaired());
        green->setActive(isRepaired());
    }

    List<Handle<Object>> show;
    List<Handle<Object>> btn;
    Handle<Object> red;
    Handle<Object> green;
    Handle<Object> noNothingToPutOBJ;  ///< Shown when a tap, with or without an item, changes nothing.
    // Entries 0 to 2 are the cores; entry 3 is the wire's name once it is placed, and empty
    // before.
    List<std::string> state;
    bool isover = false;
};

}  // namespace

SB_COMPONENT(g15_dianXian);

}  // namespace sb
