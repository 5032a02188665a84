/*
 * Runs boards of tiles that turn by fixed steps and opens them once the step counts match the
 * answer. A press goes from Click through `press` and `turn`, which advances the entry in `star`
 * and rotates the tile to match; then `check` asks `solved` and hands over to `success`. The
 * variants override `tile`, `press`, `solved` or `showTile` and leave that path as it is. `btn`,
 * `star` and `ans` run in parallel by index and must be filled before the base's onStart, which
 * binds the buttons and draws the starting angles.
 */
#include <array>

#include "core/events/click_binding.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tween.h"
#include "minigames/steps.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr float turnTime = 0.2f;

/// Tiles that turn by one step at each press, until each has made the steps of its answer.
class TurningTiles : public baseGuizi {
public:
    static void describe(Schema<TurningTiles>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btnCount", &TurningTiles::btnCount);
        schema.method("Click", &TurningTiles::Click);
        schema.method("init", &TurningTiles::init);
        // The signature is spelled out because `check` also names the content check taken over
        // from baseGuizi.
        schema.method<void(), TurningTiles>("check", &TurningTiles::check);
        schema.method("success", &TurningTiles::success);
    }
    using baseGuizi::check;

    void Click(Object& button) {
        if (isOver) return;
        audioManager::playButtonSound();
        if (const int index = btn.indexOf(Handle(button)); index >= 0) press(index);
        check();
    }

    // Draws the tiles at their current steps without a turning time; it does not put `star` back
    // to its starting values.
    void init() {
        for (int index = 0; index < btn.size(); ++index) showTile(index, 0);
    }

    void check() {
        if (solved()) success();
    }

    // `isOver` is set only when the prerequisites hold, so a solved board that is refused stays
    // playable and is tried again at the next press that leaves it solved.
    void success() {
        if (!GetCanOp()) return;
        onOpen();
        isOver = true;
    }

protected:
    void onStart() override {
        for (const Handle<Object>& button : btn) {
            if (button) NewEventInterface::AddOnEvent(button, {this, &TurningTiles::Click});
        }
        init();
    }

    virtual Handle<Object> tile(int index) const { return btn[index]; }
    virtual void press(int index) { turn(index); }
    virtual bool solved() const { return star == ans; }

    virtual void showTile(int index, float seconds) {
        if (tile(index)) tween::rotate(tile(index), angleOf(index), seconds);
    }

    void turn(int index) {
        // The count has to change before showTile, which works out the new angle from `star`.
        star[index] = nextTurnStep(star[index], 每次旋转的角度);
        showTile(index, turnTime);
    }

    // An absolute angle, not a change: at 90 degrees to a step, a tile with 3 steps stands at 270.
    float angleOf(int index) const { return 每次旋转的角度 * static_cast<float>(star[index]); }

    List<Handle<Object>> btn;
    List<int> star;  ///< The steps that each tile has made.
    List<int> ans;
    float 每次旋转的角度 = 0;  ///< Degrees to a step.
    int btnCount = 0;

private:
    bool isOver = false;
};

/// The plain board, on which each tile is its own button.
class pic_ro : public TurningTiles {
public:
    static void describe(Schema<pic_ro>& schema) {
        schema.field("btn", &pic_ro::btn);
        schema.field("star", &pic_ro::star);
        schema.field("ans", &pic_ro::ans);
        schema.field("每次旋转的角度", &pic_ro::每次旋转的角度);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(star.size() == btn.size() && ans.size() == btn.size(),
                       "star and ans need one entry for each button");
        // Uses the same nextTurnStep as `turn`: an answer passes only if a turn from the count
        // just below lands on it.
        for (const int steps : ans) {
            report.require(steps >= 0 && steps == nextTurnStep(steps - 1, 每次旋转的角度),
                           fmt::format("no tile ever makes {} steps", steps));
        }
    }
};

/// The same under a second name.
class pic_ro_s11_9 final : public pic_ro {};

/// Each tile has a namesake under `shows` that turns with it.
class g8_rotate final : public pic_ro {
public:
    static void describe(Schema<g8_rotate>& schema) { schema.field("shows", &g8_rotate::shows); }

private:
    // Also reached from init, so the namesake starts at the same angle as its button. It is looked
    // up by the button's name.
    void showTile(int index, float seconds) override {
        pic_ro::showTile(index, seconds);
        tween::rotate(shows->find(btn[index]->name), angleOf(index), seconds);
    }

    Handle<Object> shows;
};

/// A button turns its tile and the next. A tile shows its first child when it has turned to its second step.
class pic_ro_g7_s3_3 final : public pic_ro {
public:
    static void describe(Schema<pic_ro_g7_s3_3>& schema) { schema.field("items", &pic_ro_g7_s3_3::items); }

    void check(ContentReport& report) const override {
        pic_ro::check(report);
        report.require(items.size() == btn.size(), "items needs one tile for each button");
    }

private:
    Handle<Object> tile(int index) const override { return items[index]; }

    void press(int index) override {
        // The last button wraps round to the first: of 5 buttons, index 4 turns 4 and 0. The board
        // is compared once, after both turns.
        for (const int turned : {index, (index + 1) % btn.size()}) {
            turn(turned);
            // Set at each turn, so the child disappears again when the tile leaves step 2.
            items[turned]->child(0).setActive(star[turned] == 2);
        }
    }

    List<Handle<Object>> items;
};

/// The tiles are the buttons' first children. The fourth looks alike all round, and the tenth is also right
/// at its second step.
class pic_ro_g7_s3_4 final : public pic_ro {
public:
    static void describe(Schema<pic_ro_g7_s3_4>& schema) {
        schema.entries("btn", &pic_ro_g7_s3_4::btn, Count::atLeast(10));
    }

private:
    Handle<Object> tile(int index) const override { return btn[index]->child(0); }

    bool solved() const override {
        for (int index = 0; index < star.size(); ++index) {
            if (index == 3 || star[index] == ans[index]) continue;
            // With an answer of 0 for index 9, both 0 and 2 pass there and 1 fails. At the other
            // compared places a mismatch ends the test.
            if (index != 9 || star[index] != 2) return false;
            log::info("1231231");
        }
        return true;
    }
};

/// Up to six tiles, the children "1" to "6", and a button that turns the first three back.
class pic_ro_g1 final : public TurningTiles {
public:
    static void describe(Schema<pic_ro_g1>& schema) {
        for (int i = 0; i < maxTiles; ++i) {
            schema.field(fmt::format("star{}", i + 1), starts()[i]);
            schema.field(fmt::format("a{}", i + 1), answers()[i]);
        }
        schema.field("jiaodu", &pic_ro_g1::每次旋转的角度);
        schema.child("rstartBtn", &pic_ro_g1::rstartBtn);
        schema.method("Click1", &pic_ro_g1::Click1);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(comparesTiles(), "btnCount must be 1 to 6");
    }

    // Sets only the first three tiles back to step 0; the later ones keep their steps. The board
    // is not compared here but at the next press of a tile.
    void Click1() {
        audioManager::playButtonSound();
        tween::rotate(rstartBtn, 30, turnTime).onComplete({this, [this] {
                                                               tween::rotate(rstartBtn, 0, turnTime);
                                                           }});
        for (int index = 0; index < 3; ++index) {
            star[index] = 0;
            showTile(index, turnTime);
        }
    }

private:
    static constexpr int maxTiles = 6;
    using Self = pic_ro_g1;
    using Numbered = std::array<int Self::*, maxTiles>;

    static Numbered starts() {
        return {&Self::star1, &Self::star2, &Self::star3, &Self::star4, &Self::star5, &Self::star6};
    }
    static Numbered answers() { return {&Self::a1, &Self::a2, &Self::a3, &Self::a4, &Self::a5, &Self::a6}; }

    void onStart() override {
        // All six places are filled whatever `btnCount` says, so Click1 can index the first three
        // and `solved` can compare up to six.
        for (int i = 0; i < maxTiles; ++i) {
            btn.push_back(find(std::to_string(i + 1)));
            star.push_back(this->*starts()[i]);
            ans.push_back(this->*answers()[i]);
        }
        NewEventInterface::AddOnEvent(rstartBtn, {this, &pic_ro_g1::Click1});
        TurningTiles::onStart();
    }

    // The lower bound matters to `solved`: with 0 the compared range would be empty and count as
    // equal. With 4, tiles 5 and 6 may stand at any step.
    bool comparesTiles() const { return btnCount >= 1 && btnCount <= maxTiles; }
    bool solved() const override {
        return comparesTiles() && std::equal(star.begin(), star.begin() + btnCount, ans.begin());
    }

    int star1 = 0, star2 = 0, star3 = 0, star4 = 0, star5 = 0, star6 = 0;
    int a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
    Handle<Object> rstartBtn;
};

}  // namespace

SB_COMPONENT_BASE(TurningTiles);
SB_COMPONENT(pic_ro);
SB_COMPONENT(pic_ro_s11_9);
SB_COMPONENT(g8_rotate);
SB_COMPONENT(pic_ro_g7_s3_3);
SB_COMPONENT(pic_ro_g7_s3_4);
SB_COMPONENT(pic_ro_g1);

}  // namespace sb
