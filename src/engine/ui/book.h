#pragma once

#include "engine/scene/action.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace sb {

class DrawList;

/// An open book whose pages curl as they are turned. Its box is the spread, with the spine at its pivot in
/// the middle. Its children are the pages, each in its place, beginning with a left one.
class Book final : public Component, public PointerHandler {
public:
    enum class Side { Left, Right };

    static void describe(Schema<Book>& schema);

    /// How many papers have been turned.
    int currentPaper() const { return currentPaper_; }
    /// Turns the paper on that side over, if there is one. A turn that is under way ends first.
    void flip(Side side, float seconds);
    void drawTurningPaper(DrawList& list, const Affine& place, Color shade) const;

    bool handles(Pointer kind) const override;
    void onPointer(const PointerEvent& event) override;
    void check(ContentReport& report) const override;

private:
    /// Its points are those of a right-hand page; a left one is their mirror image.
    struct Turn {
        Side side;
        Vec2 grip;
        Vec2 held;
    };

    void onCreate() override;
    void onDisable() override;

    Vec2 pageSize() const { return object().size * Vec2{0.5f, 1}; }
    /// The page on top of the turning paper, or the one on its other side.
    int turningPage(bool isBack) const;
    bool lift(Side side, float height);
    void letGo(bool over, float seconds, float arc);
    void land(bool over);
    void showPages();

    int currentPaper_ = 0;
    List<Action> onTurn_;
    List<Handle<Object>> pages_;
    std::optional<Turn> turn_;
    Tween flight_;
};

/// Turns the pages of the `Book` on its object, for buttons.
class PageFlipper final : public Component {
public:
    static void describe(Schema<PageFlipper>& schema);

    float flipTime = 0.5f;

    void flipRight() { book_->flip(Book::Side::Right, flipTime); }
    void flipLeft() { book_->flip(Book::Side::Left, flipTime); }

private:
    Handle<Book> book_;
};

}  // namespace sb
