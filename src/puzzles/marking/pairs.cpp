/*
 * Runs two tile-matching boards on one base. The base hands a tapped tile's place to the derived
 * Click, which shows a picture, compares the tile with curBtn by name, and finishes by calling
 * Check. Check opens the puzzle once isMatched holds for the whole of btns and GetCanOp agrees.
 * LianLianKan compares only after its picture has been shown for a while, whereas lookSome
 * compares within the tap itself. Neither keeps a list of matches: each reads them back from the
 * state of its tiles.
 */
#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A board on which two tiles of one name are a pair.
class PairBoard : public baseGuizi {
public:
    static void describe(Schema<PairBoard>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &PairBoard::btns);
        schema.field("border", &PairBoard::border);
        schema.method("Check", &PairBoard::Check);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        for (const Object& tile : btns) {
            // The count includes the tile itself, so a name used twice or four times passes, and
            // one used once or three times is reported.
            const auto alike =
                std::ranges::count_if(btns, [&](const Object& other) { return other.name == tile.name; });
            report.require(alike % 2 == 0, fmt::format("\"{}\" has no partner", tile.name));
        }
    }

protected:
    virtual void Click(int tile) = 0;
    virtual bool isMatched(const Object& tile) const = 0;

    bool pairsWithLast(const Object& tile) const {
        // Without a last tile nothing pairs. The identity test keeps a tile that is tapped twice
        // from matching itself, since its name is of course equal.
        return curBtn && curBtn != tile && curBtn->name == tile.name;
    }

    void Check() {
        if (std::ranges::all_of(btns, [this](const Object& tile) { return isMatched(tile); }) && GetCanOp())
            onOpen();
    }

    List<Handle<Object>> btns;
    Handle<Object> curBtn;  ///< The tile that the next is compared with.

private:
    void onStart() override { bindQuietly(btns, {this, &PairBoard::Click}); }

    Handle<Object> border;  ///< Has no effect.
};

/// Tiles that show their picture, the first child, for a moment. The second child marks a match.
class LianLianKan final : public PairBoard {
    static void setMatched(const Object& tile, bool matched) {
        // The hit flag is also the record of the match that isMatched reads, so changing it
        // elsewhere would alter the result of Check.
        tile.get<Graphic>()->hit = !matched;
        tile.child(1).setActive(matched);
    }
    bool isMatched(const Object& tile) const override { return !tile.get<Graphic>()->hit; }

    void onEnable() override {
        for (const Object& tile : btns) setMatched(tile, false);
    }

    void Click(int index) override {
        log::info("go:  {}", btns[index]->name);
        Object& picture = btns[index]->child(0);
        // The second tween goes to the scale already reached and so serves as a pause: 0.2 s of
        // growing and 2 s of holding put the comparison about 2.2 s after the tap.
        tween::sequence(*this)
            .append(tween::scale(picture, 1, 0.2f))
            .append(tween::scale(picture, 1, 2))
            .callback({this, [this, index] { compare(btns[index]); }});
    }

    void compare(Object& tile) {
        tile.child(0).scale = {};
        if (pairsWithLast(tile)) {
            setMatched(tile, true);
            setMatched(curBtn, true);
            log::info("curBtn:  {}", curBtn->name);
        } else {
            curBtn = tile;
        }
        Check();
    }
};

/// Covers over pictures. One picture shows at a time, and a pair loses its covers.
class lookSome final : public PairBoard {
public:
    static void describe(Schema<lookSome>& schema) {
        schema.field("shows", &lookSome::shows);
        schema.method("showSele", &lookSome::showSele);
        schema.method("heidSele", &lookSome::heidSele);
    }

    void check(ContentReport& report) const override {
        PairBoard::check(report);
        report.require(shows.size() == btns.size(), "needs a picture for each cover");
    }

private:
    bool isMatched(const Object& cover) const override { return !cover.active(); }
    // Covers and pictures correspond only by place, so both lists must keep the same order and the
    // cover must come from btns.
    Object& under(const Object& cover) const { return shows[btns.indexOf(cover)]; }

    void showSele() {
        if (curBtn) under(curBtn).find("sele")->show();
    }

    void heidSele(Transform cover) { under(cover.object).find("sele")->hide(); }

    /// The newest tween wins, so even a change at once must be one.
    void scalePicture(const Object& cover, float to, float seconds) {
        tween::scale(under(cover).child(0), to, seconds);
    }

    void onEnable() override {
        for (Object& cover : btns) {
            scalePicture(cover, 0, 0);
            under(cover).child(1).hide();
            cover.show();
        }
        // A tile remembered from an earlier showing must not pair with the first tap of this one.
        curBtn = {};
    }

    void Click(int index) override {
        Object& cover = btns[index];
        // Starting from nothing makes the growth below visible again when the same cover is tapped
        // twice.
        scalePicture(cover, 0, 0);
        // This has to happen while curBtn still names the previous cover, because both branches
        // below replace it.
        if (curBtn) heidSele({curBtn});
        if (pairsWithLast(cover)) {
            log::info("curBtn:  {}", curBtn->name);
            for (Object* matched : {&cover, curBtn.orNull()}) {
                scalePicture(*matched, 1, 0);
                matched->hide();
            }
            // Forgotten only after the loop has used it. The next tap then starts a new pair.
            curBtn = {};
        } else {
            // On a second tap of the same cover this shrinks the very picture that is enlarged
            // below; the later tween wins, so it ends up shown.
            if (curBtn) scalePicture(curBtn, 0, 0.2f);
            curBtn = cover;
            showSele();
            scalePicture(cover, 1, 0.2f);
        }
        Check();
    }

    List<Handle<Object>> shows;  ///< Each has its picture as the first child, and "sele" as the second.
};

}  // namespace

SB_COMPONENT_BASE(PairBoard);
SB_COMPONENT(LianLianKan);
SB_COMPONENT(lookSome);

}  // namespace sb
