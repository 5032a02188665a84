#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/trail.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr Vec2 right{1, 0}, left{-1, 0}, up{0, 1}, down{0, -1};

struct Turn {
    std::string_view piece;
    Vec2 from;
    Vec2 to;
};

constexpr Turn turns[]{
    {"3", right, down}, {"3", down, right}, {"3", left, up},   {"3", up, left},
    {"4", right, down}, {"4", up, left},    {"5", left, down}, {"5", up, right},
    {"6", down, right}, {"6", left, up},    {"7", down, left}, {"7", right, up},
};

/// Zero where the piece stops the runner, and nothing where it is no piece.
std::optional<Vec2> headingAfter(const std::string& piece, Vec2 heading) {
    for (const Turn& turn : turns) {
        if (turn.piece == piece && turn.from == heading) return turn.to;
    }
    static const List<std::string> pieces{"2", "3", "4", "5", "6", "7", "11", "22", "33"};
    return pieces.contains(piece) ? std::optional(Vec2{}) : std::nullopt;
}

int shapeOf(const Object& tile) {
    const Handle<Object> shown = firstShownChild(tile);
    return shown ? shown->siblingIndex() : 0;
}

void showShape(const Object& tile, int shape) {
    for (int i = 0; i < tile.childCount(); ++i) tile.child(i).setActive(i == shape);
}

}  // namespace

class MieBaJiGuan;

/// Runs through the pipes of a `MieBaJiGuan`, turned and stopped by the triggers that it meets.
class MieBa final : public Component, public TriggerHandler {
public:
    static void describe(Schema<MieBa>& schema) {
        schema.field("sl", &MieBa::sl);
        schema.method("Init", &MieBa::Init);
    }

    void check(ContentReport& report) const override {
        report.require(object().as<Body>(), "a runner needs a Body");
    }

    void Init() { speed = right; }

private:
    void onEnable() override { Init(); }
    void onFixedStep() override { get<Body>()->velocity = speed * sl; }

    void onTriggerEnter(Object& piece) override;

    /// "22" for "man2".
    bool isOwnGoal(const std::string& piece) const {
        return piece.size() == 2 && object().name == "man" + piece.substr(1);
    }

    Vec2 speed;  ///< The heading; zero once stopped.
    float sl = 1;
};

/// A board of pipe tiles, swapped two at a time until each of three runners reaches its own goal.
class MieBaJiGuan final : public baseGuizi {
public:
    static void describe(Schema<MieBaJiGuan>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("the tiles of the last swap, until its run is won or lost");
        schema.field("btns", &MieBaJiGuan::btns);
        schema.field("Startindexs", &MieBaJiGuan::Startindexs);
        schema.field("showItem", &MieBaJiGuan::showItem);
        schema.field("man1", &MieBaJiGuan::man1);
        schema.field("man2", &MieBaJiGuan::man2);
        schema.field("man3", &MieBaJiGuan::man3);
        schema.field("tr1", &MieBaJiGuan::tr1);
        schema.field("tr2", &MieBaJiGuan::tr2);
        schema.field("tr3", &MieBaJiGuan::tr3);
        schema.field("d1", &MieBaJiGuan::d1);
        schema.field("d2", &MieBaJiGuan::d2);
        schema.field("d3", &MieBaJiGuan::d3);
        schema.method("BntClick", &MieBaJiGuan::BntClick);
        schema.method("Init", &MieBaJiGuan::Init);
        schema.method("GOGO", &MieBaJiGuan::GOGO);
        schema.method("DInit", &MieBaJiGuan::DInit);
        schema.method("showSele", &MieBaJiGuan::showSele);
        schema.method("heidShow", &MieBaJiGuan::heidShow);
        schema.method("Check", &MieBaJiGuan::Check);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(Startindexs.size() >= btns.size(), "Startindexs needs an entry for each of btns");
        report.require(showItem && man1 && man2 && man3 && tr1 && tr2 && tr3 && d1 && d2 && d3,
                       "it needs showItem, and three runners with their trails and markers");
    }

    void Init() {
        if (Startindexs.size() < btns.size()) log::error("{}: Startindexs is too short", path());
        const List<int> shapes = isPending() || isWon() ? savedRun() : Startindexs;
        for (int i = 0; i < std::min(btns.size(), shapes.size()); ++i) showShape(btns[i], shapes[i] - 1);
        GOGO();
    }

    void GOGO() {
        DInit();
        launch(man1, tr1, go1);
        launch(man2, tr2, go2);
        launch(man3, tr3, go3);
    }

    void DInit() {
        for (Object& marker : {d1, d2, d3}) marker.hide();
    }

    void BntClick(int index) {
        if (isWon()) return;
        Object& tile = btns[index];
        if (!selectBtn) {
            selectBtn = tile;
            return showSele();
        }
        const int chosenShape = shapeOf(selectBtn);
        showShape(selectBtn, shapeOf(tile));
        showShape(tile, chosenShape);
        heidShow();
        selectBtn = {};
        saveRun();
        GOGO();
    }

    /// A runner has stopped short of its own goal, so this run cannot win.
    void runLost() {
        if (isPending()) clearPending();
    }

    void showSele() {
        showItem->position = selectBtn->position;
        showItem->show();
    }
    void heidShow() { showItem->hide(); }

    void Check() {
        if (!d1->active() || !d2->active() || !d3->active() || !GetCanOp() || isWon()) return;
        constexpr float thin = 0.05f, thick = 0.15f, beat = 0.2f;
        setTrailWidth(thin);
        if (go1) tween::scale(go1, 1, beat);
        // The board's own sequence, so that a swap during the blink does not take the win away.
        const Sequence blink = tween::sequence(*this);
        for (const float width : {thick, thin, thick})
            blink.interval(beat).callback({this, [this, width] { setTrailWidth(width); }});
        blink.onComplete({this, &MieBaJiGuan::win});
    }

private:
    void onEnable() override {
        DInit();
        callLater("Init", 0.1f);
    }

    // The board is not saved, but a swap's run is, until it is lost or won: a run that was winning when the
    // game closed or the close-up was left is run again from the same tiles when the board opens next. A won
    // board keeps the tiles that won it, and takes no more swaps.

    std::string runKey() const {
        return "run_" + (saveOpenInfoKey.empty() ? object().path() : saveOpenInfoKey);
    }

    std::string wonKey() const { return "won_" + runKey(); }
    bool isWon() const { return GetOtherInfo(wonKey(), "") == "1"; }
    void win() {
        SetOtherInfo(wonKey(), "1");
        onOpen();
    }

    void saveRun() {
        List<std::string> shapes;
        for (const Object& tile : btns) shapes.push_back(std::to_string(shapeOf(tile) + 1));
        SetOtherInfo(runKey(), join(shapes, ","));
        markPending();
    }

    List<int> savedRun() const {
        List<int> shapes;
        for (const std::string& shape : split(GetOtherInfo(runKey(), ""), ',')) {
            const std::optional<int> number = parseInt(shape);
            if (!number) break;
            shapes.push_back(*number);
        }
        return shapes.size() == btns.size() ? shapes : Startindexs;
    }

    static void launch(Object& runner, const Object& pattern, Handle<Object>& trail) {
        runner.get<Body>()->simulated = true;
        if (trail) {
            trail->destroyNow();
            runner.position = {};
        }
        trail = pattern.copyTo(runner);
        trail->show();
        runner.get<MieBa>()->Init();
    }

    void setTrailWidth(float width) {
        if (!go1) return;
        Trail& trail = go1->get<Trail>();
        trail.startWidth = trail.endWidth = width;
    }

    List<Handle<Object>> btns;  ///< The tiles, each with one child for each shape.
    List<int> Startindexs;      ///< Their first shapes, from 1.
    Handle<Object> selectBtn;
    Handle<Object> showItem;  ///< Marks the chosen tile.
    Handle<Object> man1, man2, man3;
    Handle<Object> tr1, tr2, tr3;  ///< What their trails are copied from.
    Handle<Object> go1, go2, go3;  ///< The trails of this run.
    Handle<Object> d1, d2, d3;     ///< Shown on arrival.
};

void MieBa::onTriggerEnter(Object& piece) {
    const std::optional<Vec2> heading = headingAfter(piece.name, speed);
    if (!heading) return;
    if (piece.name == "2") log::info("2");
    const Handle<Object> board = find("../..");
    const bool home = isOwnGoal(piece.name);
    if (home) {
        piece.child(0).show();
        board->call("Check");
    }
    speed = *heading;
    if (speed != Vec2{}) {
        object().setWorldPosition(piece.worldPosition());
    } else if (!home && board) {
        if (const Handle<MieBaJiGuan> pipes = board->get<MieBaJiGuan>()) pipes->runLost();
    }
}

SB_COMPONENT(MieBa);
SB_COMPONENT(MieBaJiGuan);

}  // namespace sb
