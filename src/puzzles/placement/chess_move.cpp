#include <utility>

#include "scene_ops/operation.h"

namespace sb {
namespace {

/// A Chinese-chess problem: one tap picks a piece, and the next moves it.
class XiangQi final : public baseGuizi {
public:
    static void describe(Schema<XiangQi>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("btns", &XiangQi::btns);
        schema.field("kk", &XiangQi::kk);
        schema.method("BtnClick", &XiangQi::BtnClick);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(kk && btns.hasIndex(fromPoint), "needs a frame, and the points of the winning move");
    }

private:
    // On a board five points wide, a horse's move.
    static constexpr int fromPoint = 21;
    static constexpr int toPoint = 12;
    static constexpr int none = 999;

    void onEnable() override {
        kk->hide();
        selIndex = none;
    }

    void BtnClick(int index) {
        if (!kk->active()) {
            kk->setWorldPosition(btns[index]->worldPosition());
            kk->show();
            selIndex = index;
            return;
        }
        kk->hide();
        if (std::exchange(selIndex, none) != fromPoint || index != toPoint || !GetCanOp()) return;
        log::info("1");
        OtherCheck();
    }

    List<Handle<Object>> btns;  ///< The points of the board.
    Handle<Object> kk;          ///< The frame around the picked one.
    int selIndex = none;
};

}  // namespace

SB_COMPONENT(XiangQi);

}  // namespace sb
