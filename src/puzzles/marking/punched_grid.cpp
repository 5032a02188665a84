/*
 * Records tapped cells in order, then thins them out and compares the remaining marks with ans.
 * Confirming sets isClickReSet, which makes both click handlers ignore taps during the half-second
 * wait. A wrong pattern, or a refusal by GetCanOp, leads to Reset, which lifts the lock; a success
 * leaves the lock and the marks in place.
 */
#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Cells that are marked one by one. Confirming takes away every second mark, and what is left must be the
/// pattern.
class g6_s1_按格子小游戏 final : public baseGuizi {
    using Grid = g6_s1_按格子小游戏;

public:
    static void describe(Schema<Grid>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("restartBtn", &Grid::restartBtn);
        schema.field("btns", &Grid::btns);
        schema.field("shows", &Grid::shows);
        schema.field("ans", &Grid::ans);
        schema.method("Reset", &Grid::Reset);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(shows.size() == btns.size() && ans.size() == btns.size(),
                       "needs a mark and an answer for each cell");
    }

private:
    void onStart() override {
        bindQuietly(btns, {this, &Grid::click});
        NewEventInterface::AddOnEvent(restartBtn, {this, &Grid::restartBtnclick});
    }

    void click(int cell) {
        // A cell enters allClick at most once, so it cannot be kept at one position and taken away
        // at another.
        if (isClickReSet || allClick.contains(cell)) return;
        audioManager::playButtonSound();
        shows[cell]->show();
        allClick.push_back(cell);
    }

    void restartBtnclick() {
        if (isClickReSet) return;
        audioManager::playButtonSound();
        isClickReSet = true;
        // Positions count from 0, so the second, fourth and later even taps lose their marks.
        // Tapping cells 4, 0, 7, 2 leaves 4 and 7, and ans must then hold 1 at just those two
        // places.
        for (int i = 1; i < allClick.size(); i += 2) shows[allClick[i]]->hide();
        timerManager::addTimer(0.5f, {this, [this] { showsAnswer() && GetCanOp() ? onOpen() : Reset(); }});
    }

    bool showsAnswer() const {
        List<int> marks;
        // The flag is stored as 0 or 1, so an answer holding another number could never be equal.
        for (const Object& mark : shows) marks.push_back(mark.active());
        return marks == ans;
    }

    void Reset() {
        // The list tells which marks to hide, so it is cleared only afterwards. Marks already
        // taken away are simply hidden again.
        for (const int cell : allClick) shows[cell]->hide();
        allClick.clear();
        isClickReSet = false;
    }

    Handle<Object> restartBtn;  ///< Confirms.
    List<Handle<Object>> btns;
    List<Handle<Object>> shows;
    List<int> ans;       ///< 1 for a mark, 0 for none.
    List<int> allClick;  ///< The marked cells, in order.
    bool isClickReSet = false;
};

}  // namespace

SB_COMPONENT(g6_s1_按格子小游戏);

}  // namespace sb
