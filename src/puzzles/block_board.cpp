/*
 * Runs a sliding-block board: a pressed piece moves one seat at a time, and the board opens when
 * the square of four stands on the goal seats. Click works out where the piece can go and keeps
 * the results in `moveDir`; a single way is taken at once, while several bring up the pad, whose
 * buttons lead through Click_dir. Both end in moveTo, which updates the seats, slides the object
 * and tests the goal. A piece's seats stay in ascending order, on which the goal test and the
 * centring depend.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "engine/tween/tween.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// The seats that a piece covers, numbered from 1 along the rows of a board 5 wide and 4 high.
using Seats = List<int>;

constexpr int columns = 5;
constexpr int seatCount = 20;
constexpr int bigPiece = 4;

/// Left, right, up and down, as a difference of seat numbers.
const List<int> directions{-1, 1, -columns, columns};

Seats shifted(Seats seats, int by) {
    for (int& seat : seats) seat += by;
    return seats;
}

bool canSlide(const Seats& piece, int by, const Seats& covered) {
    return std::ranges::all_of(piece, [&](int seat) {
        const int next = seat + by;
        // Keeps a sideways step in its row: from seat 5 to 6 the row goes from 0 to 1, which is
        // refused. From seat 1 to 0 the division gives 0 for both, so the lower bound below is
        // what stops it.
        const bool crossesEdge = by % columns != 0 && (next - 1) / columns != (seat - 1) / columns;
        // `covered` includes the piece's own seats, which it may slide over: a square on 1, 2, 6,
        // 7 going right needs only 3 and 8 free.
        return next >= 1 && next <= seatCount && !crossesEdge &&
               (piece.contains(next) || !covered.contains(next));
    });
}

// Accepts seats in ascending order only: {2, 1} becomes {0, -1} and is refused.
bool hasKnownShape(const Seats& piece) {
    if (piece.empty() || piece.front() < 1 || piece.back() > seatCount) return false;
    const Seats shape = shifted(piece, -piece.front());
    // A pair or square cannot begin in the last column: 5 and 6 are neighbours in number but lie
    // in different rows.
    const bool fitsRow = piece.front() % columns != 0;
    return shape == Seats{0} ||
           (fitsRow && (shape == Seats{0, 1} || shape == Seats{0, 1, columns, columns + 1}));
}

/// A piece of the block board: one seat, two side by side, or a square of four.
class huarong_item final : public Component {
public:
    Seats seats;

    static void describe(Schema<huarong_item>& schema) {
        schema.field("seats", &huarong_item::seats);
        schema.field("itemType", &huarong_item::itemType);
        schema.method("init", &huarong_item::init);
    }
    void check(ContentReport& report) const override {
        report.require(hasKnownShape(seats), "its seats are no piece");
    }

    void init() { seats = old_seats; }
    void setSeat(Seats newSeats) { seats = std::move(newSeats); }

private:
    void onStart() override { old_seats = seats; }

    Seats old_seats;
    int itemType = 0;  ///< Has no effect: the seats say what the piece is.
};

/// Sliding blocks, of which the big one must reach its goal. A piece with a choice of ways shows a pad.
class huarongRoad final : public baseGuizi {
public:
    static void describe(Schema<huarongRoad>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("allTrans", &huarongRoad::allTrans);
        schema.field("PointTrans", &huarongRoad::PointTrans);
        schema.entries("PointTrans", &huarongRoad::PointTrans, Count::exactly(seatCount));
        schema.field("dirBtn", &huarongRoad::dirBtn);
        schema.field("dirBtnRoot", &huarongRoad::dirBtnRoot);
        schema.field("ansArr", &huarongRoad::ansArr);
        schema.entries("ansArr", &huarongRoad::ansArr, Count::exactly(bigPiece));
        schema.child("reDataBtn", &huarongRoad::reDataBtn);
        schema.method("init", &huarongRoad::init);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(dirBtn.size() == directions.size() && dirBtnRoot && dirBtnRoot->find("bg"),
                       "needs a pad with \"bg\" and four directions");
        report.require(ansArr.size() != bigPiece || hasKnownShape(ansArr), "the goal is no square of four");
    }

private:
    void onStart() override {
        NewEventInterface::AddOnEvent(reDataBtn, {this, &huarongRoad::init});
        List<Handle<Object>> pieces;
        for (const huarong_item& piece : allTrans) {
            pieces.push_back(piece.object());
            old_POS.push_back(piece.object().position);
        }
        bindButtons(pieces, {this, &huarongRoad::Click});
        bindButtons(dirBtn, {this, &huarongRoad::Click_dir});
        NewEventInterface::AddOnEvent(dirBtnRoot->find("bg"), {this, [] {}});
    }

    Seats allSeat() const {
        Seats covered;
        for (const huarong_item& piece : allTrans) {
            for (const int seat : piece.seats) covered.push_back(seat);
        }
        return covered;
    }

    void Click(int piece) {
        static const List<std::string> ways{"可以左移", "可以右移", "可以上移", "可以下移"};
        item = allTrans[piece];
        // Clears the ways of the piece pressed before; blocked ways stay empty, which Click_dir
        // tests.
        moveDir.assign(directions.size(), {});
        List<int> free;
        // `way` indexes `directions`, `ways`, `moveDir` and `dirBtn` alike: 0 left, 1 right, 2 up,
        // 3 down.
        for (int way = 0; way < directions.size(); ++way) {
            if (!canSlide(item->seats, directions[way], allSeat())) continue;
            if (item->seats.size() > 1) log::info("{}", ways[way]);
            moveDir[way] = shifted(item->seats, directions[way]);
            free.push_back(way);
        }
        if (free.size() == 1) return moveTo(moveDir[free.front()]);
        if (free.empty()) return;
        dirBtnRoot->show();
        dirBtnRoot->position = item->object().position;
        for (int way = 0; way < directions.size(); ++way) dirBtn[way]->setActive(free.contains(way));
    }

    void Click_dir(int way) {
        dirBtnRoot->hide();
        // Until a piece has been pressed `moveDir` has no entries, hence the test of the index.
        if (moveDir.hasIndex(way) && !moveDir[way].empty()) moveTo(moveDir[way]);
    }

    void moveTo(const Seats& seats) {
        // The seats change at once and the picture follows, so the next press is already judged by
        // the new place.
        item->setSeat(seats);
        // First and last seat are opposite corners, so their midpoint is the piece's centre: for a
        // square on 8, 9, 13, 14 it lies between 8 and 14. Markers are indexed from 0, seats from
        // 1.
        const Vec2 centre =
            (PointTrans[seats.front() - 1]->position + PointTrans[seats.back() - 1]->position) / 2;
        tween::move(item->object(), centre, 0.2f);
        if (seats.size() == bigPiece && seats == ansArr && GetCanOp()) onOpen();
    }

    void init() {
        for (int i = 0; i < allTrans.size(); ++i) {
            Object& piece = allTrans[i]->object();
            // A slide still running would carry the piece away from the restored position.
            tween::killAll(piece);
            piece.position = old_POS[i];
            allTrans[i]->init();
        }
        dirBtnRoot->hide();
    }

    List<Handle<huarong_item>> allTrans;
    List<Handle<Object>> PointTrans;  ///< A marker at the centre of each seat.
    List<Handle<Object>> dirBtn;
    Handle<Object> dirBtnRoot;  ///< The pad.
    Handle<Object> reDataBtn;
    Seats ansArr;

    Handle<huarong_item> item;  ///< The piece pressed last.
    List<Seats> moveDir;        ///< Where it would land in each direction; empty where it cannot go.
    List<Vec2> old_POS;
};

}  // namespace

SB_COMPONENT(huarong_item);
SB_COMPONENT(huarongRoad);

}  // namespace sb
