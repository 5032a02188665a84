/*
 * Steps a tapped node through a ring of symbols, sprites in one class and texts in the other. The
 * ring is built once at creation, from the linked set-up if there is one, and shuffled on request.
 * A tap looks up the shown symbol on the ring and takes the one after it. The sprite version can
 * also add two move clicks to its own object, so that the change looks like a rolling wheel.
 */
#include "engine/base/random.h"
#include "minigames/framework/symbols.h"
#include "minigames/framework/timed_clicks.h"

namespace sb {
namespace {

// Takes the list by value, so shuffling leaves the set-up's own list in its order.
template <class Symbol>
List<Symbol> wheelOf(List<Symbol> symbols, bool shuffled) {
    if (shuffled) dice().shuffle(symbols);
    return symbols;
}

/// The first after the last, and after one that is not on the wheel.
template <class Symbol>
const Symbol& nextOn(const List<Symbol>& wheel, const Symbol& shown) {
    // On a wheel of three, index 2 gives 3, which wraps to 0; a symbol that is not found gives -1
    // + 1 = 0. No position is stored, so the symbols on a wheel should differ: a repeated one
    // cannot tell which of its places it stands at.
    const int next = wheel.indexOf(shown) + 1;
    return wheel[next < wheel.size() ? next : 0];
}

}  // namespace

/// Rolls the tapped node on to its next sprite, which comes in from above as the child "Next".
class MiniGameGeneralPasswordLockClick final : public MiniGameNodeClick {
public:
    static void describe(Schema<MiniGameGeneralPasswordLockClick>& schema) {
        using Self = MiniGameGeneralPasswordLockClick;
        schema.field("setUp", &Self::setUp);
        schema.field("Sprites", &Self::Sprites);
        schema.field("RandomizeOrder", &Self::RandomizeOrder);
        schema.field("Duration", &Self::Duration);
        schema.field("AutoGenerateMovement", &Self::AutoGenerateMovement);
        schema.field("MoveDistance", &Self::MoveDistance);
    }

    void check(ContentReport& report) const override {
        MiniGameNodeClick::check(report);
        // `nextOn` returns an element in every case, so the wheel must have one.
        report.require(!symbols().empty(), "has no Sprites");
    }

    Task NodeClick(Handle<Object> clickedGO) override {
        Handle<Object> next = clickedGO->find("Next");
        // The child is made at the first tap and found again at later ones. It sits one symbol
        // above the node and moves along with it.
        if (!next) next = addCopyAsChild(clickedGO, "Next", {0, MoveDistance});
        spriteOf(next) = nextOn(spriteList, spriteOf(clickedGO));
        // The node keeps its old sprite during the slide. Afterwards it takes the child's sprite,
        // so that it shows the new symbol once it is back in its place.
        co_await milliseconds(Duration);
        spriteOf(clickedGO) = spriteOf(next);
    }

private:
    void onCreate() override {
        MiniGameNodeClick::onCreate();
        spriteList = wheelOf(symbols(), RandomizeOrder);
        if (!AutoGenerateMovement) return;
        // The two moves cancel out. With a Duration of 300 and a MoveDistance of 100, the node
        // slides by -100 over 300 ms; the second move waits those 300 ms, then adds 100 with a
        // duration of 0. Changing one without the other would make the node drift with each tap.
        auto& slideDown = object().add<MiniGameMoveClick>();
        slideDown.Duration = Duration;
        slideDown.MoveY = -MoveDistance;
        auto& jumpBack = object().add<MiniGameMoveClick>();
        jumpBack.StartDelay = Duration;
        jumpBack.MoveY = MoveDistance;
    }

    const List<SpriteRef>& symbols() const { return setUp ? setUp->Sprites : Sprites; }

    Handle<MiniGameGeneralSprtesSetUp> setUp;  ///< Its sprites replace `Sprites`.
    List<SpriteRef> Sprites;
    bool RandomizeOrder = false;
    int Duration = 0;  ///< In milliseconds.
    bool AutoGenerateMovement = false;
    float MoveDistance = 0;  ///< The height of one symbol.
    List<SpriteRef> spriteList;
};

/// Gives the tapped node its next text.
class MiniGameGeneralTextClick final : public MiniGameNodeClick {
public:
    static void describe(Schema<MiniGameGeneralTextClick>& schema) {
        schema.field("setUp", &MiniGameGeneralTextClick::setUp);
        schema.field("Texts", &MiniGameGeneralTextClick::Texts);
        schema.field("RandomizeOrder", &MiniGameGeneralTextClick::RandomizeOrder);
    }

    void check(ContentReport& report) const override {
        MiniGameNodeClick::check(report);
        report.require(!symbols().empty(), "has no Texts");
    }

    Task NodeClick(Handle<Object> clickedGO) override {
        textOf(clickedGO) = nextOn(textList, textOf(clickedGO));
        co_return;
    }

private:
    void onCreate() override {
        MiniGameNodeClick::onCreate();
        textList = wheelOf(symbols(), RandomizeOrder);
    }

    const List<std::string>& symbols() const { return setUp ? setUp->Texts : Texts; }

    Handle<MiniGameGeneralTextSetUp> setUp;  ///< Its texts replace `Texts`.
    List<std::string> Texts;
    bool RandomizeOrder = false;
    List<std::string> textList;
};

SB_COMPONENT(MiniGameGeneralPasswordLockClick);
SB_COMPONENT(MiniGameGeneralTextClick);

}  // namespace sb
