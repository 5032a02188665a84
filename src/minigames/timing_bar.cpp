#include <cmath>

#include "scene_ops/operation.h"

namespace sb {
namespace {

/// One of the three stages of a timing game: a pointer swings, and must be stopped near a mark. A miss
/// sends the game back to its first stage and closes it, and shows `missed` if there is one, so that the
/// player learns that the stop came too far from the mark.
class ZZ final : public baseGuizi {
public:
    static void describe(Schema<ZZ>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("minx", &ZZ::minx);
        schema.field("maxx", &ZZ::maxx);
        schema.field("ans", &ZZ::ans);
        schema.field("speed", &ZZ::speed);
        schema.field("zzImage", &ZZ::zzImage);
        schema.field("isok", &ZZ::isok);
        schema.field("isRight", &ZZ::isRight);
        schema.field("wc", &ZZ::wc);
        schema.field("target", &ZZ::target);
        schema.field("zz1", &ZZ::zz1);
        schema.field("zz2", &ZZ::zz2);
        schema.field("zz3", &ZZ::zz3);
        schema.field("idle1", &ZZ::idle1);
        schema.field("idle2", &ZZ::idle2);
        schema.field("idle3", &ZZ::idle3);
        schema.field("missed", &ZZ::missed);
        schema.method("ZZButton", &ZZ::ZZButton);
        schema.method("InitZZ", &ZZ::InitZZ);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(zzImage && target && zz1 && zz2 && zz3 && idle1 && idle2 && idle3,
                       "needs its pointer, its target, and the three stages with their pictures");
        report.require(bool(find("../../click")), "its grandparent has no \"click\"");
        report.require(speed <= 2 * wc, "the pointer can step over the mark");
    }

    void ZZButton() {
        if (target->active()) return;
        if (std::abs(zzImage->position.x - ans) > wc) {
            if (missed) missed->show();
            return InitZZ();
        }
        isok = true;
        if (!GetCanOp()) return;
        log::info("1");
        OtherCheck();
    }

    void InitZZ() {
        zz1->restart(true);
        zz2->restart(false);
        zz3->restart(false);
        idle1->show();
        idle2->hide();
        idle3->hide();
        object().parent()->hide();
        find("../../click")->show();
    }

private:
    static constexpr float restartX = -124;

    void onStart() override {
        if (target->active()) object().hide();
    }

    void onFrame() override {
        if (target->active() || isok) return;
        float& x = zzImage->position.x;
        x += isRight ? speed : -speed;
        if (isRight ? x >= maxx : x <= minx) isRight = !isRight;
    }

    void restart(bool shown) {
        object().setActive(shown);
        isok = false;
        zzImage->position.x = restartX;
        isRight = true;
    }

    float minx = 0;
    float maxx = 0;
    float ans = 0;
    float speed = 0;  ///< For each frame.
    float wc = 0;     ///< How far from `ans` a stop still counts.
    bool isok = false;
    bool isRight = true;
    Handle<Object> zzImage;
    Handle<Object> target;  ///< While it is shown, the stage counts as done.
    Handle<ZZ> zz1, zz2, zz3;
    Handle<Object> idle1, idle2, idle3;
    Handle<Object> missed;
};

}  // namespace

SB_COMPONENT(ZZ);

}  // namespace sb
