/*
 * Turns the tapped gear by a quarter and moves at most one hand by a twelfth of the dial, then
 * compares both hands with the answer. The gears are bound once in onStart, while onEnable puts
 * gears and hands back to 0, so a half-done setting does not survive being enabled again.
 */
#include "core/events/click_binding.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

/// Gears that drive two hands, counter-clockwise: "3" and "1" the hour hand on and back, "2" and "5" the
/// minute hand.
class MaoJiGuan final : public baseGuizi {
public:
    static void describe(Schema<MaoJiGuan>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
        schema.field("tras", &MaoJiGuan::tras);
        schema.field("fz", &MaoJiGuan::fz);
        schema.field("sz", &MaoJiGuan::sz);
        schema.field("fzans", &MaoJiGuan::fzans);
        schema.field("szans", &MaoJiGuan::szans);
        schema.method("Check", &MaoJiGuan::Check);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(fz && sz, "needs two hands");
        // Steps are kept modulo 12, so an answer outside this range could never be met.
        report.require(fzans >= 0 && fzans < 12 && szans >= 0 && szans < 12, "a hand has the steps 0 to 11");
    }

private:
    void onStart() override {
        for (Object& gear : tras) NewEventInterface::bindTap(gear, {this, &MaoJiGuan::Click}, true);
    }

    void onEnable() override {
        for (Object& gear : tras) gear.angle = 0;
        fzindex = szindex = 0;
        showHands();
    }

    void Click(Object& gear) {
        // The added 12 keeps the sum from going negative: back from 0 gives (0 + 12 - 1) % 12 =
        // 11, and on from 11 gives 24 % 12 = 0. A gear with neither name leaves the step as it
        // was.
        const auto stepped = [&](int step, const char* on, const char* back) {
            return (step + 12 + (gear.name == on) - (gear.name == back)) % 12;
        };
        gear.angle = wrapAngle(gear.angle + 90);
        szindex = stepped(szindex, "3", "1");
        fzindex = stepped(fzindex, "2", "5");
        showHands();
        Check();
    }

    void showHands() {
        fz->angle = 30 * static_cast<float>(fzindex);
        sz->angle = 30 * static_cast<float>(szindex);
    }

    void Check() {
        if (fzindex != fzans || szindex != szans) return;
        log::info("1");
        if (GetCanOp()) onOpen();
    }

    List<Handle<Object>> tras;  ///< The gears.
    Handle<Object> fz;          ///< The minute hand.
    Handle<Object> sz;          ///< The hour hand.
    int fzans = 0;
    int szans = 0;
    int fzindex = 0;
    int szindex = 0;
};

}  // namespace

SB_COMPONENT(MaoJiGuan);

}  // namespace sb
