/*
 * Lets the player fill slots with pieces from two palettes and opens once every goal has been met.
 * No object is moved: a piece travels by being hidden in one place and shown in another, so the
 * shown state of the children is the board itself. A press on a palette selects a piece, a press
 * on a slot places, moves or selects one, and checkOver then turns full goals into markers. Small
 * and large pieces run through the same code, each with a Hand of its own.
 */
#include <algorithm>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/ui/image_effects.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// The slots that each goal wants filled. `puzzles/pipe_fittings` is drawn to match.
const List<List<std::string>> goals{
    {"put/1", "put/10"}, {"put/4", "put/17"}, {"put_da/5", "put_da/11"},
    {"put_da/8"},        {"put/6", "put/14"}, {"put_da/4"},
};

/// A slot holds a piece exactly while its first child is shown.
Object& pieceOf(const Object& slot) {
    return slot.child(0);
}

/// One outlined picture, or none.
class Selection {
public:
    Handle<Object> picture() const { return picture_; }
    void clear() { set({}); }

    void set(Handle<Object> picture) {
        // The old outline goes before the new one comes, so a Selection outlines one picture at
        // most. Setting the same picture again leaves it outlined.
        if (picture_) setOutlined(picture_, false);
        picture_ = picture;
        if (picture_) setOutlined(picture_, true);
    }

private:
    Handle<Object> picture_;
};

/// What is selected among the pieces of one size.
struct Hand {
    // Both can be set at once, in which case pressSlot uses the one on the board.
    Selection inPalette;
    Selection onBoard;
};

/// Small and large pieces go from two palettes into slots of their size, and can be moved on from there.
/// When the slots of a goal are full, its marker under "ok" takes their pieces' place.
class pingtuOP_g1_kaimen final : public baseGuizi {
public:
    using Board = pingtuOP_g1_kaimen;

    static void describe(Schema<Board>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.child("ok", &Board::okRoot);
        schema.method("Click", &Board::Click);
        schema.method("Click_da", &Board::Click_da);
        schema.method("Clicknewgzi_xiao", &Board::Clicknewgzi_xiao);
        schema.method("Clicknewguanzi_da", &Board::Clicknewguanzi_da);
        schema.method("checkOver", &Board::checkOver);
        schema.method("clearAll", &Board::clearAll);
        schema.method("showchoseOutLin", &Board::showchoseOutLin);
        schema.method("hidechoseOutLine", &Board::hidechoseOutLine);
        schema.method("OpenBox", &Board::OpenBox);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        const auto require = [&](const std::string& path) {
            report.require(static_cast<bool>(find(path)), fmt::format("the child \"{}\" is missing", path));
        };
        for (const Row& row : rows()) {
            // Slots below firstRequired may be absent unless a goal names them: "put/3" may be
            // missing, but "put/4" is demanded by the second goal in the loop below.
            for (int number = row.firstRequired; number <= row.count; ++number) require(row.path(number));
        }
        for (int goal = 0; goal < goals.size(); ++goal) {
            require(fmt::format("ok/{}", goal + 1));
            for (const std::string& slot : goals[goal]) require(slot);
        }
    }

    void Click(Object& slot) { pressSlot(slot, small); }
    void Click_da(Object& slot) { pressSlot(slot, large); }

    void Clicknewgzi_xiao(Object& piece) {
        // Picking a small piece from the palette also drops a selection on the board, so the next
        // slot pressed receives the new piece.
        clearAll();
        pick(piece, small);
    }
    void Clicknewguanzi_da(Object& piece) { pick(piece, large); }

    /// Of the small pieces only.
    void clearAll() {
        small.inPalette.clear();
        small.onBoard.clear();
    }

    void showchoseOutLin(Transform picture) { setOutlined(picture.object, true); }
    void hidechoseOutLine(Transform picture) { setOutlined(picture.object, false); }
    void OpenBox() { find("../..")->call("open"); }

private:
    /// Numbered children that share a handler.
    struct Row {
        const char* prefix;
        // Numbers from here to count must exist; lower ones are optional.
        int firstRequired;
        int count;
        void (Board::*press)(Object&);

        std::string path(int number) const { return prefix + std::to_string(number); }
    };

    static List<Row> rows() {
        return {{"put/", 17, 21, &Board::Click},
                {"put_da/", 1, 13, &Board::Click_da},
                {"gzi/1_", 1, 6, &Board::Clicknewgzi_xiao},
                {"gzi/2_", 1, 4, &Board::Clicknewguanzi_da}};
    }

    void onStart() override {
        for (const Row& row : rows()) {
            // Starts at 1 rather than firstRequired, so that optional slots respond too where they
            // exist.
            for (int number = 1; number <= row.count; ++number) {
                if (const Handle<Object> child = find(row.path(number)))
                    NewEventInterface::AddOnEvent(child, {this, row.press});
            }
        }
    }

    static void pick(Object& piece, Hand& hand) {
        audioManager::playButtonSound();
        // The piece stays visible in the palette until a slot takes it.
        hand.inPalette.set(piece);
    }

    void pressSlot(const Object& slot, Hand& hand) {
        audioManager::playButtonSound();
        Object& piece = pieceOf(slot);
        // Pressing a filled slot means choosing its piece, so a choice from the palette is given
        // up.
        if (piece.active()) hand.inPalette.clear();
        // A second press on the selected piece lets go of it. Nothing has moved, so the goals need
        // no look.
        if (hand.onBoard.picture() == piece) return hand.onBoard.clear();

        // A piece selected on the board goes before one from the palette.
        Selection& held = hand.onBoard.picture() ? hand.onBoard : hand.inPalette;
        if (const Handle<Object> source = held.picture()) {
            // Clearing comes before hiding, so the source does not keep an outline for when it is
            // shown again.
            held.clear();
            // Only an empty slot takes the piece. With a piece selected in "put/4", pressing an
            // empty "put/5" hides the first and shows the second; if "put/5" is filled, the
            // selection is dropped and both stay as they are.
            if (!piece.active()) {
                source->hide();
                piece.show();
            }
        } else if (piece.active()) {
            hand.onBoard.set(piece);
        }
        checkOver();
    }

    void checkOver() {
        const auto isFull = [this](const std::string& slot) { return pieceOf(find(slot)).active(); };
        bool allMet = true;
        for (int goal = 0; goal < goals.size(); ++goal) {
            Object& marker = okRoot->find(std::to_string(goal + 1));
            // A shown marker records for good that its goal was met, since the slots are emptied
            // at that moment and may be filled again for another goal.
            if (!marker.active() && std::all_of(goals[goal].begin(), goals[goal].end(), isFull)) {
                // The pieces are used up: their slots become free, but the palette does not get
                // them back.
                for (const std::string& slot : goals[goal]) pieceOf(find(slot)).hide();
                marker.show();
            }
            // Read after the marker may have been shown, so a goal met by this very press counts.
            allMet = allMet && marker.active();
        }
        // If operating is not allowed now, the markers stay, and a later call can still open.
        if (allMet && GetCanOp()) onOpen();
    }

    Handle<Object> okRoot;
    Hand small;
    Hand large;
};

}  // namespace

SB_COMPONENT(pingtuOP_g1_kaimen);

}  // namespace sb
