/*
 * Plays number-tile puzzles on a grid, where tiles slide into the blank cell until they stand in
 * counting order. `list` holds the number on each cell and is the state the rest works from; a
 * press passes through Click1() to move1(), which swaps two entries and calls onMoved(), where the
 * base compares the list with the goal. Subclasses supply the grid and can replace the start
 * order, the wait between slides and what follows a move. onStart() has to come before init(),
 * because it records where the blank's marker belongs.
 */
#include "core/game/game_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "minigames/sliding/sliding_grid.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Numbered tiles under "btnRoot", which slide between the markers under "posRoot". The blank's own marker
/// follows the blank about. No sliding board asks for its prerequisites.
class SlidingBoard : public baseGuizi {
public:
    static void describe(Schema<SlidingBoard>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("list", &SlidingBoard::list);
        schema.child("btnRoot", &SlidingBoard::btnRoot);
        schema.child("posRoot", &SlidingBoard::PosRoot);
        schema.method("Click1", &SlidingBoard::Click1);
        schema.method("init", &SlidingBoard::init);
        schema.method<void(), SlidingBoard>("check", &SlidingBoard::check);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        const SlidingGrid shape = grid();
        if (shape.rows < 2 || shape.columns < 2) return report.require(false, "needs at least 2 x 2 cells");
        report.require(shape.goal().contains(shape.blank), "the blank's number is not on the board");
        for (const int number : shape.goal()) {
            report.require(find(fmt::format("btnRoot/{}", number)) && find(fmt::format("posRoot/{}", number)),
                           fmt::format("number {} needs a button and a marker", number));
        }
    }

    void Click1(Object& button) {
        if (isOver || !canOP) return;
        // A button is named after its number. A name that is no number gives 0, which is on no
        // cell because the goal counts from 1, so the press is only logged.
        const int cell = list.indexOf(parseInt(button.name).value_or(0));
        if (cell < 0) return log::info("123123123");
        if (grid().canSlide(list, cell)) move1(button, cell, blankCell());
    }

    void init() {
        list = startOrder();
        // As a tween, so that it takes over from a slide that is still under way.
        for (int cell = 0; cell < list.size(); ++cell)
            tween::move(btnRoot->find(std::to_string(list[cell])), restingPlace(cell), 0);
        isInit = true;
        logArrangement();
        marker(grid().blank).position = restingPlace(blankCell());
    }

    void check() {
        if (list != grid().goal()) return;
        isOver = true;
        onOpen();
    }

protected:
    void onStart() override {
        list = grid().goal();
        oldPos = marker(grid().blank).position;
        if (arrangesItself()) init();
    }

    void onEnable() override {
        // Until init() has run once, oldPos may not have been recorded, so an earlier showing
        // leaves the board alone.
        if (isInit && arrangesItself()) init();
    }

    virtual SlidingGrid grid() const = 0;
    virtual List<int> startOrder() const { return RandomSort(grid().goal()); }
    virtual bool arrangesItself() const { return true; }
    /// Whether a press is ignored while a tile slides.
    virtual bool waitsForSlides() const { return false; }
    virtual void logArrangement() const { log::info("{}", blankCell()); }
    virtual void onMoved(int /*vacatedCell*/) { check(); }

    List<int> list;  ///< The number on each cell.

private:
    // Shuffles until the order can be solved. Half of all orders can be, so two tries are enough
    // on average.
    List<int> RandomSort(List<int> numbers) const {
        do {
            dice().shuffle(numbers);
        } while (!canPass(numbers));
        return numbers;
    }

    bool canPass(const List<int>& candidate) const {
        int all = 0;
        for (int cell = 0; cell < candidate.size(); ++cell) {
            if (candidate[cell] == grid().blank) continue;
            const int count = grid().smallerBefore(candidate, cell);
            log::info("count===={}", count);
            all += count;
        }
        log::info("all===={}", all);
        return grid().isSolvable(candidate);
    }

    // Slides a tile into the blank and brings the blank's marker to the cell it left. With 3 x 3
    // tiles in order, pressing 6 on cell 5 sends it to marker 9 at cell 8, moves that marker to
    // the place of marker 6, and leaves 9 in list[5] and 6 in list[8].
    void move1(Object& button, int from, int to) {
        canOP = !waitsForSlides();
        audioManager::playButtonSound();
        Object& blankMarker = marker(grid().blank);
        // The target has to be read before the marker itself is moved. With waitsForSlides() true,
        // this end callback is what lets presses through again.
        tween::move(button, blankMarker.position, 0.3f).onEnd({this, [this] { canOP = true; }});
        blankMarker.position = restingPlace(from);
        std::swap(list[from], list[to]);
        onMoved(from);
    }

    int blankCell() const { return list.indexOf(grid().blank); }
    Object& marker(int number) const { return PosRoot->find(std::to_string(number)); }
    // Marker k stands for cell k - 1, but the blank's marker wanders, so its home comes from
    // oldPos: with blank 9, cell 8 gives oldPos and cell 5 gives marker 6.
    Vec2 restingPlace(int cell) const {
        return cell + 1 == grid().blank ? oldPos : marker(cell + 1).position;
    }

    Handle<Object> btnRoot;
    Handle<Object> PosRoot;
    Vec2 oldPos;  ///< Where the blank's marker belongs.
    bool isOver = false;
    bool isInit = false;
    bool canOP = true;
};

/// Three by three, and shuffled anew at every showing.
class move_fk final : public SlidingBoard {
    SlidingGrid grid() const override { return {}; }
    void logArrangement() const override {
        for (const int number : list) log::info("{}", number);
    }
};

/// A board whose size and blank are scene data.
class SizedSlidingBoard : public SlidingBoard {
public:
    static void describe(Schema<SizedSlidingBoard>& schema) {
        schema.field("noneNumb", &SizedSlidingBoard::noneNumb);
        schema.field("xCount", &SizedSlidingBoard::xCount);
        schema.field("yCount", &SizedSlidingBoard::yCount);
    }

protected:
    SlidingGrid grid() const override {
        // A 0 means unset: a scene that gives nothing gets 3 x 3 with 9 as the blank, unless a
        // subclass changes defaultSide().
        return {xCount ? xCount : defaultSide(), yCount ? yCount : defaultSide(), noneNumb ? noneNumb : 9};
    }
    virtual int defaultSide() const { return 3; }

private:
    int noneNumb = 0;
    int xCount = 0;  ///< Rows.
    int yCount = 0;  ///< Columns.
};

/// Starts from `oneAns` if that has an entry for each cell.
class move_fk_g1 final : public SizedSlidingBoard {
public:
    static void describe(Schema<move_fk_g1>& schema) { schema.field("oneAns", &move_fk_g1::oneAns); }

    void check(ContentReport& report) const override {
        SlidingBoard::check(report);
        report.require(!hasFixedStart() || grid().isSolvable(oneAns), "the start in oneAns cannot be solved");
    }

private:
    // A oneAns of any other length, including an empty one, counts as no fixed start and leads to
    // a shuffle.
    bool hasFixedStart() const { return oneAns.size() == grid().cells(); }
    List<int> startOrder() const override { return hasFixedStart() ? oneAns : SlidingBoard::startOrder(); }
    bool waitsForSlides() const override { return true; }

    List<int> oneAns;
};

/// Shuffled and tested only from outside, through `init` and `check`.
class move_fk_g2 final : public SizedSlidingBoard {
    bool arrangesItself() const override { return false; }
    bool waitsForSlides() const override { return true; }
    void onMoved(int) override {}
};

/// Starts in order, and marks a hint page when a tile leaves the second cell of the third row.
class g3_fangkuai final : public SizedSlidingBoard {
    // A size left at 0 stays 0, so the content check rejects the board instead of assuming 3 x 3.
    int defaultSide() const override { return 0; }
    List<int> startOrder() const override { return grid().goal(); }

    void onMoved(int vacatedCell) override {
        const int row = vacatedCell / grid().columns;
        const int column = vacatedCell % grid().columns;
        log::info("{},{}", row, column);
        // On a board three wide this is cell 7, as 7 / 3 is 2 and 7 % 3 is 1. This override does
        // not compare with the goal, so moves alone do not open the board.
        if (row == 2 && column == 1) markPage(65);
    }
};

}  // namespace

SB_COMPONENT_BASE(SlidingBoard);
SB_COMPONENT_BASE(SizedSlidingBoard);
SB_COMPONENT(move_fk);
SB_COMPONENT(move_fk_g1);
SB_COMPONENT(move_fk_g2);
SB_COMPONENT(g3_fangkuai);

}  // namespace sb
