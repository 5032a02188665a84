/*
 * A press on a loose piece selects it and gives it a quarter turn, and AnsClick then tries to
 * place the selected one. The shadow marks the selection. The puzzle is solved once every placed
 * picture is shown.
 */
#include <cmath>

#include "engine/base/random.h"
#include "engine/ui/image_effects.h"
#include "puzzles/buttons.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Pieces of a picture that lie turned at random, and go into their places only when upright.
class ShuPinTu final : public baseGuizi {
public:
    static void describe(Schema<ShuPinTu>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &ShuPinTu::btns);
        schema.field("anss", &ShuPinTu::anss);
        schema.method("BtnClick", &ShuPinTu::BtnClick);
        schema.method("AnsClick", &ShuPinTu::AnsClick);
        schema.method("Init", &ShuPinTu::Init);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!btns.empty() && btns.size() == anss.size(), "needs a placed picture for each piece");
        for (const Object& piece : btns)
            report.require(static_cast<bool>(piece.get<Shadow>()), "a piece has no Shadow");
    }

private:
    static constexpr float uprightWithin = 6.37f;  ///< Degrees.

    void onEnable() override { Init(); }

    // Turns each piece on from its present angle by whole quarters, and leaves the selection and
    // the pieces already placed as they are.
    void Init() {
        for (Object& piece : btns) {
            piece.angle = wrapAngle(piece.angle - 90 * static_cast<float>(dice().range(1, 4)));
            piece.get<Shadow>()->setEnabled(false);
        }
    }

    void BtnClick(int index) {
        Object& piece = btns[index];
        // The old shadow goes before the new one comes, or pressing the same piece twice would
        // leave it without one.
        btns[selectIndex]->get<Shadow>()->setEnabled(false);
        piece.angle = wrapAngle(piece.angle - 90);
        piece.get<Shadow>()->setEnabled(true);
        selectIndex = index;
    }

    void AnsClick() {
        // Presses turn by 90 degrees, so the tolerance only absorbs a slight tilt: a piece lying
        // at 5 degrees passes there, but not at 95, 185 or 275. The world angle includes any turn
        // of the parents.
        if (std::abs(angleBetween(0, btns[selectIndex]->worldAngle())) <= uprightWithin) {
            btns[selectIndex]->hide();
            anss[selectIndex]->show();
        }
        if (allShown(anss) && GetCanOp()) onOpen();
    }

    List<Handle<Object>> btns;  ///< The loose pieces.
    List<Handle<Object>> anss;  ///< Each of them in its place.
    // The first piece counts as selected until another is pressed, so btns must not be empty.
    int selectIndex = 0;
};

}  // namespace

SB_COMPONENT(ShuPinTu);

}  // namespace sb
