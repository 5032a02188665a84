/*
 * Rolls a ball across a grid, one whole slide at a time. An arrow button gives roll a direction,
 * slideFrom works out the cells on the way, and roll turns them into a chain of tweens. The
 * logical cell runs ahead of the picture, so the buttons stay hidden until checkGoal ends the
 * chain. A ball that leaves the board goes through reset first, and is back at the start when that
 * check runs.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// From the bottom left.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

constexpr int columns = 11;
constexpr int rows = 10;
constexpr Cell startCell{0, 9};
constexpr Cell goalCell{9, 2};
constexpr Cell walls[]{{4, 0}, {1, 1}, {10, 3}, {2, 4}, {7, 5}, {2, 6}, {5, 7}, {3, 8}, {8, 9}};

// The cells entered, in order and without the one the ball leaves. The list is empty when a wall
// or the edge is right next to the ball.
struct Slide {
    List<Cell> way;
    bool fallsOff = false;
};

/// Up to a wall or the edge, or into the start or the goal, which both catch the ball.
Slide slideFrom(Cell from, Cell direction) {
    Slide slide;
    // Begins at the neighbouring cell, so a ball that rests on the start can leave it. From {0, 9}
    // to the right it passes x = 1 to 7 and stops at {7, 9}, before the wall at {8, 9}.
    for (Cell next = from + direction; std::ranges::count(walls, next) == 0; next = next + direction) {
        slide.fallsOff = next.x < 0 || next.x >= columns || next.y < 0 || next.y >= rows;
        if (slide.fallsOff) break;
        slide.way.push_back(next);
        // Comes after the push, so the ball rests on the catching cell and not in front of it.
        if (next == startCell || next == goalCell) break;
    }
    return slide;
}

}  // namespace

/// A ball that slides until something stops it, and must come to rest on the goal.
class g7_youxipan final : public baseGuizi {
public:
    static void describe(Schema<g7_youxipan>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("ball", &g7_youxipan::ball);
        schema.field("left", &g7_youxipan::left);
        schema.field("up", &g7_youxipan::up);
        schema.field("right", &g7_youxipan::right);
        schema.field("down", &g7_youxipan::down);
        schema.field("movex", &g7_youxipan::movex);
        schema.field("movey", &g7_youxipan::movey);
        schema.field("time", &g7_youxipan::time);
        schema.method("leftClick", &g7_youxipan::leftClick);
        schema.method("upClick", &g7_youxipan::upClick);
        schema.method("rightClick", &g7_youxipan::rightClick);
        schema.method("downClick", &g7_youxipan::downClick);
        schema.method("reset", &g7_youxipan::reset);
        schema.method("check", &g7_youxipan::checkGoal);
    }

    void leftClick() { roll({-1, 0}); }
    void upClick() { roll({0, 1}); }
    void rightClick() { roll({1, 0}); }
    void downClick() { roll({0, -1}); }

    void reset() {
        cell = startCell;
        ball->position = placeOf(cell);
        // Brings back the opacity that a fall has faded to 0.
        ball->get<Graphic>()->color = Color::white;
    }

private:
    void onStart() override {
        NewEventInterface::AddOnEvent(left, {this, &g7_youxipan::leftClick});
        NewEventInterface::AddOnEvent(up, {this, &g7_youxipan::upClick});
        NewEventInterface::AddOnEvent(right, {this, &g7_youxipan::rightClick});
        NewEventInterface::AddOnEvent(down, {this, &g7_youxipan::downClick});
    }

    void roll(Cell direction) {
        showButtons(false);
        const Sequence run = tween::sequence(*this);
        const auto rollTo = [&](Cell to) {
            run.append(tween::move(ball, placeOf(to), time).ease(Ease::Linear));
        };
        const Slide slide = slideFrom(cell, direction);
        // Moves the logical cell along with each tween that is queued. If the way is empty,
        // nothing moves, and the chain goes straight to its check.
        for (const Cell next : slide.way) rollTo(cell = next);
        if (slide.fallsOff) {
            // The cell is still the last one on the board, so two steps end beyond its rim:
            // rolling up from {0, 9} aims at {0, 11}. It is left unchanged here because reset sets
            // it.
            rollTo(cell + direction + direction);
            run.append(tween::color(*ball, Color::white.withAlpha(0), time * 2));
            run.callback({this, &g7_youxipan::reset});
        }
        // Must follow the reset, so that after a fall the check sees the start cell and shows the
        // buttons again.
        run.callback({this, &g7_youxipan::checkGoal});
    }

    void checkGoal() {
        // Returns with the buttons still hidden, so a ball that has opened the puzzle cannot be
        // rolled away.
        if (cell == goalCell && GetCanOp()) return onOpen();
        showButtons(true);
    }

    void showButtons(bool shown) {
        for (Object& button : {left, up, right, down}) button.setActive(shown);
    }

    // Counts cells from the start, whose place is fixed. With 29 for both sizes, the goal {9, 2}
    // lies at x = -143 + 9 * 29 = 118 and y = 172.8 - 7 * 29 = -30.2.
    Vec2 placeOf(Cell at) const {
        constexpr Vec2 startPlace{-143, 172.8f};
        const Vec2 cells{static_cast<float>(at.x - startCell.x), static_cast<float>(at.y - startCell.y)};
        return startPlace + cells * Vec2{movex, movey};
    }

    Handle<Object> ball, left, up, right, down;
    Cell cell = startCell;
    float movex = 29;  ///< The size of a cell.
    float movey = 29;
    float time = 0.2f;  ///< For one cell.
};

SB_COMPONENT(g7_youxipan);

}  // namespace sb
