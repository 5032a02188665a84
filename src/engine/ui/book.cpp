/*
 * Shows an object's children as the pages of a book, two to a paper, and turns them by dragging or
 * by `flip`. Both ways go through `lift`, which fills `turn_`, then `letGo`, which carries the
 * held point across in the `flight_` tween, and `land`, which empties `turn_` and settles
 * `currentPaper_`. `showPages` must follow each change of these two. While `turn_` is set, the
 * turning pages are hidden and `TurningPaper` draws them curled.
 */
#include "engine/ui/book.h"

#include <algorithm>

#include "engine/graphics/page_curl.h"
#include "engine/ui/hotspot.h"
#include "engine/ui/stacking.h"

namespace sb {
namespace {

/// Draws the paper in the air, from a last child, so that it lies over the pages.
class TurningPaper final : public Graphic {
public:
    TurningPaper() : Graphic(false) {}

    void draw(DrawList& list, const Affine& place, Color shade) const override {
        object().getAbove<Book>()->drawTurningPaper(list, place, shade);
    }
};

Affine mirrorFor(Book::Side side) {
    return {.xAxis = {side == Book::Side::Right ? 1.0f : -1.0f, 0}};
}

}  // namespace

SB_COMPONENT(TurningPaper);
SB_COMPONENT(Book);
SB_COMPONENT(PageFlipper);

void Book::describe(Schema<Book>& schema) {
    schema.field("currentPaper", &Book::currentPaper_);
    schema.field("onTurn", &Book::onTurn_);
}

void Book::check(ContentReport& report) const {
    const int pages = object().childCount();
    report.require(pages % 2 == 0, "needs an even number of pages");
    report.require(currentPaper_ >= 0 && 2 * currentPaper_ < pages, "is open beyond its pages");
    report.require(!object().rect().empty(), "needs a size");
}

void Book::onCreate() {
    makeTouchable(object());
    // Taken before the drawing child is added, which would otherwise count as a page.
    pages_ = object().children();
    object().addChild("turningPaper").add<TurningPaper>();
    showPages();
}

void Book::onDisable() {
    // Completing the flight lands its paper inside the call. A turn left after that is one still
    // held by a drag, and it falls back.
    flight_.complete();
    if (turn_) land(false);
}

// With paper 1 open on pages 2 and 3, a turn from the right lifts 3 with 4 on its back, and one
// from the left lifts 2 with 1 on its back.
int Book::turningPage(bool isBack) const {
    const int left = 2 * currentPaper_;
    return turn_->side == Side::Right ? left + 1 + isBack : left - isBack;
}

void Book::showPages() {
    const int first = 2 * currentPaper_ - (turn_ && turn_->side == Side::Left ? 2 : 0);
    for (int i = 0; i < pages_.size(); ++i) {
        // At scale 0 a page in the air stays alive, but is left out of the usual drawing and hit test.
        const bool inTheAir = turn_ && (i == turningPage(false) || i == turningPage(true));
        pages_[i]->scale = inTheAir ? Vec2{} : Vec2{1, 1};
        pages_[i]->setActive(i >= first && i < first + (turn_ ? 4 : 2));
    }
}

bool Book::lift(Side side, float height) {
    flight_.complete();
    // The outermost page that the turn uncovers. With 6 pages and paper 2 open this is 7, so the
    // last paper cannot turn on. It is worked out after the flight completes, since landing
    // changes `currentPaper_`.
    const int beneath = 2 * currentPaper_ + (side == Side::Right ? 3 : -2);
    if (turn_ || !pages_.hasIndex(beneath)) return false;
    const Vec2 grip{pageSize().x, std::clamp(height, -pageSize().y / 2, pageSize().y / 2)};
    turn_ = Turn{side, grip, grip};
    showPages();
    perform(onTurn_);
    return true;
}

void Book::letGo(bool over, float seconds, float arc) {
    if (seconds <= 0) return land(over);
    const Vec2 from = turn_->held;
    // Positions in a turn are mirrored for the left side, so the outer edge is always at positive
    // x and a paper turned over ends at negative x.
    const Vec2 to = turn_->grip * Vec2{over ? -1.0f : 1.0f, 1};
    const auto carry = [=, this](float way) {
        turn_->held = mix(from, to, way) + Vec2{0, 4 * arc * way * (1 - way)};
    };
    flight_ = tween::value(*this, 0, 1, seconds, carry).ease(Ease::InOutSine).onComplete({this, [this, over] {
                                                                                              land(over);
                                                                                          }});
}

void Book::land(bool over) {
    // The side is needed here, so `turn_` is emptied only afterwards.
    if (over) currentPaper_ += turn_->side == Side::Right ? 1 : -1;
    turn_.reset();
    showPages();
}

void Book::flip(Side side, float seconds) {
    if (lift(side, -pageSize().y / 2)) letGo(true, seconds, pageSize().y / 4);
}

bool Book::handles(Pointer kind) const {
    return kind == Pointer::DragBegin || kind == Pointer::Drag || kind == Pointer::DragEnd;
}

void Book::onPointer(const PointerEvent& event) {
    const Vec2 pressed = object().toLocal(event.pressPosition);
    if (event.kind == Pointer::DragBegin) lift(pressed.x < 0 ? Side::Left : Side::Right, pressed.y);
    if (!turn_ || flight_.active()) return;

    // The edge moves as the pointer does, so that a page can be taken anywhere without a jump.
    const Vec2 pulled = mirrorFor(turn_->side)(object().toLocal(event.position) - pressed);
    const float inward = std::clamp(-pulled.x, 0.0f, 2 * pageSize().x);
    // The height may move no further than the edge has come inward, so a purely vertical drag
    // leaves the paper flat.
    turn_->held = turn_->grip + Vec2{-inward, std::clamp(pulled.y, -inward, inward)};
    // With pages 300 wide, letting go after more than 100 turns the paper over; otherwise it goes
    // back.
    if (event.kind == Pointer::DragEnd) letGo(inward > pageSize().x / 3, 0.35f, 0);
}

void Book::drawTurningPaper(DrawList& list, const Affine& place, Color shade) const {
    if (!turn_) return;
    const Affine mirror = mirrorFor(turn_->side);
    const auto lyingFlat = [&](bool isBack) {
        const Object& page = pages_[turningPage(isBack)];
        DrawList face;
        face.reset(list.pixelsPerUnit());
        // The scale is given as 1 because `showPages` has set that of the page to 0. The mirror
        // lets the curl work as if on the right, and the one in `place * mirror` undoes it.
        Stacking().refresh(page, mirror * Affine::of(page.position, page.angle, {1, 1})).draw(face);
        return face;
    };
    PageCurl(pageSize(), turn_->grip, turn_->held)
        .draw(list, lyingFlat(false), lyingFlat(true), place * mirror, shade);
}

void PageFlipper::describe(Schema<PageFlipper>& schema) {
    schema.field("flipTime", &PageFlipper::flipTime);
    schema.child(".", &PageFlipper::book_);
    schema.method("flipRight", &PageFlipper::flipRight);
    schema.method("flipLeft", &PageFlipper::flipLeft);
}

}  // namespace sb
