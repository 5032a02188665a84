/*
 * Runs two puzzles in which a tap switches lights and the resulting pattern is tested at once. The
 * pictures' active flags are the only record of which lights are on, so the tests read them
 * straight from the children. The first puzzle flips a cell with its neighbours in a grid of three
 * by three; the second flips one light and compares the lit set with two answers. Once solved,
 * `isPass` makes both ignore further taps.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "minigames/pop_up_moves.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

// Names link buttons to pictures, so a missing name stops with an error and does not leave the
// board half switched in silence.
void flip(const Object& root, const std::string& name) {
    const Handle<Object> picture = root.find(name);
    if (!picture) fail("{} has no picture \"{}\"", root.path(), name);
    picture->setActive(!picture->active());
}

/// Nine lights, each of which also switches its neighbours. All but the middle one must be lit.
class change_color_9gge final : public baseGuizi {
public:
    static void describe(Schema<change_color_9gge>& schema) {
        schema.child("btnRoot", &change_color_9gge::btnRoot);
        schema.child("dianLiangRoot", &change_color_9gge::LightRoot);
        // The space at the end belongs to the child's name. `check` uses the same spelling, and
        // the two must stay equal.
        schema.child("ximieRoot ", &change_color_9gge::extinctRoot);
        schema.method("Click1", &change_color_9gge::Click1);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const char* root : {"btnRoot", "dianLiangRoot", "ximieRoot "}) {
            for (int cell = 1; cell <= side * side; ++cell) {
                const std::string part = fmt::format("{}/{}", root, cell);
                report.require(bool(find(part)), fmt::format("\"{}\" is missing", part));
            }
        }
    }

    /// Closes the grid.
    void Click1(Transform /*pressed*/) { closePopUp(object()); }

private:
    static constexpr int side = 3;

    void onStart() override {
        for (int cell = 1; cell <= side * side; ++cell)
            NewEventInterface::AddOnEvent(btnRoot->find(std::to_string(cell)),
                                          {this, &change_color_9gge::Click});
        // Until this is set, `onEnable` leaves the pictures as they are.
        isInit = true;
    }

    void onEnable() override {
        if (!isInit) return;
        // Each later showing starts all dark, with the two sets opposite to each other;
        // `changeState` relies on that.
        for (Object& lit : LightRoot->children()) lit.hide();
        for (Object& dark : extinctRoot->children()) dark.show();
    }

    void Click(Object& button) {
        if (isPass) return;
        audioManager::playButtonSound();
        const int cell = toInt(button.name);
        // A tap on corner 1 switches 1, 2 and 4; a tap on the middle switches 5, 2, 4, 6 and 8.
        changeState(cell);
        changeOther(cell);

        for (const Object& lit : LightRoot->children()) {
            // Cell 5 may be lit or dark; the other eight must be lit.
            if (!lit.active() && lit.name != "5") return;
        }
        OtherCheck();
        isPass = true;
    }

    // Flips the lit and the dark picture of a cell together, so that one shows while the other is
    // hidden.
    void changeState(int cell) {
        flip(LightRoot, std::to_string(cell));
        flip(extinctRoot, std::to_string(cell));
    }

    void changeOther(int cell) {
        // Cells count from 1, row by row. Cell 6 gives row 5 / 3 = 1 and column 5 % 3 = 2, so it
        // switches 3, 5 and 9. The column tests stop it from reaching 7, which is the next number
        // but lies in the next row.
        const int row = (cell - 1) / side;
        const int column = (cell - 1) % side;
        if (row > 0) changeState(cell - side);
        if (column > 0) changeState(cell - 1);
        if (column < side - 1) changeState(cell + 1);
        if (row < side - 1) changeState(cell + side);
    }

    Handle<Object> btnRoot;
    Handle<Object> LightRoot;
    Handle<Object> extinctRoot;
    bool isPass = false;
    bool isInit = false;
};

/// Lights that are switched one by one, until exactly those of either answer are lit.
class change_color_g5 final : public baseGuizi {
public:
    static void describe(Schema<change_color_g5>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("Answerstr", &change_color_g5::Answerstr);
        schema.field("Answerstr1", &change_color_g5::Answerstr1);
        schema.child("dianLiangRoot", &change_color_g5::LightRoot);
        schema.method("Click1", &change_color_g5::Click1);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!Answerstr.empty(), "Answerstr is empty");
        for (const std::string& answer : {Answerstr, Answerstr1}) {
            // The second answer is optional, so an empty one has no lights to look up.
            if (answer.empty()) continue;
            for (const std::string& light : split(answer, ','))
                report.require(bool(find("dianLiangRoot/" + light)),
                               fmt::format("there is no light \"{}\"", light));
        }
    }

    void Click1(Object& button) {
        if (isPass) return;
        audioManager::playButtonSound();
        flip(LightRoot, button.name);
        // `GetCanOp` is asked last, once the pattern is right. If it refuses, `isPass` stays false
        // and the next tap is tested again.
        if (Answerstr.empty() || !(isOK(Answerstr) || isOK(Answerstr1)) || !GetCanOp()) return;
        log::info("11111");
        OtherCheck();
        isPass = true;
    }

private:
    // Compares sets, so the order in the answer does not matter. For "2,4", lights 2, 4 and 5 fail
    // in the loop because 5 is not wanted, and light 2 alone fails at the end because 4 is
    // missing.
    bool isOK(const std::string& answer) const {
        const List<std::string> wanted = split(answer, ',');
        List<std::string> lit;
        for (const Object& light : LightRoot->children()) {
            if (!light.active()) continue;
            if (!wanted.contains(light.name)) return false;
            lit.push_back(light.name);
        }
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const auto& name) { return lit.contains(name); });
    }

    std::string Answerstr;
    std::string Answerstr1;  ///< May be empty.
    Handle<Object> LightRoot;
    bool isPass = false;
};

}  // namespace

SB_COMPONENT(change_color_9gge);
SB_COMPONENT(change_color_g5);

}  // namespace sb
