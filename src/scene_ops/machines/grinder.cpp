/*
 * Turns a tapped item into its powder after a timed grind, one item at a time. A put stores the
 * item's name in a field and in a saved text, then the grind starts at once or when the icon's
 * flight lands. The end of the timer is the one place that consumes the item, gives the powder and
 * notes what was ground. The filled name field blocks another put in between, and the saved text
 * lets a restart begin the same grind again.
 */
#include <utility>

#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/put/put_operation.h"

namespace sb {
namespace {

/// Empty for what cannot be ground.
std::string powderOf(const std::string& item) {
    if (item == "g2_s16_guoshi 1") return "g2_s16_guoshifenmo1";
    if (item == "g2_s16_guoshi 2") return "g2_s16_guoshifenmo2";
    if (item == "g1_s11_maogutou") return "g2_s16_gutoufenmo1";
    if (item == "g1_s11_maogutou1") return "g2_s16_gutoufenmo2";
    return "";
}

}  // namespace

/// Grinds one item at a time. The item stays in the bar until its powder is ready.
class putItem_op_yanmoItem final : public PutOperation {
public:
    static void describe(Schema<putItem_op_yanmoItem>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("what is in the mortar and what has been ground");
        schema.field("OPAnim", &putItem_op_yanmoItem::OPAnim);
        schema.field("opTime", &putItem_op_yanmoItem::opTime);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        report.require(!完成后是否隐藏自己, "a grinder that hides itself never ends its last grind");
        for (const std::string& item : useItems) {
            report.require(!powderOf(item).empty() && find("getItem/" + powderOf(item)),
                           fmt::format("\"{}\" has no powder under \"getItem\"", item));
        }
    }

private:
    void onStart() override {
        const std::string cutOff = GetOtherInfo(grindKey(), "");
        // An empty saved text has no powder, so accepts() also rejects the case of no interrupted
        // grind. A resumed grind runs for the full opTime, as the time already spent is not saved.
        if (accepts(cutOff)) {
            opitemName = cutOff;
            grind();
        }
        PutOperation::onStart();
    }

    bool accepts(const std::string& item) const override {
        return PutOperation::accepts(item) && !powderOf(item).empty();
    }
    bool mayPut(const std::string& item) override { return opitemName.empty() && PutOperation::mayPut(item); }

    void onPut(const std::string& item) override {
        opitemName = item;
        SetOtherInfo(grindKey(), item);
        // With putFlyAnim set, the timer has to wait for the landing, so flyIn starts the grind
        // instead.
        if (!putFlyAnim) grind();
    }
    void flyIn() override { flyIconTo(click_btn, {this, &putItem_op_yanmoItem::grind}); }
    // Left empty because onTimer consumes the item; spending it here as well would use it twice.
    void spend(const std::string&) override {}

    void grind() {
        Util::SetActive(OPAnim, true);
        click_btn->hide();
        addTimer(opTime);
    }

    void onTimer(int, int) override {
        // The name is moved out as the field is cleared, since the steps below still need it; the
        // empty field lets mayPut accept the next item.
        const std::string item = std::exchange(opitemName, "");
        SetOtherInfo(grindKey(), "");
        click_btn->show();
        Util::SetActive(OPAnim, false);
        gameSceneManager::instance->useItem(item);
        giveBack(find("getItem/" + powderOf(item)), powderOf(item));
        noteGround(item);
    }

    void noteGround(const std::string& item) {
        constexpr const char* listKey = "useItem_yanmo_";
        constexpr int fruitAndBonePage = 91;
        std::string ground = GetOtherInfo(listKey, "");
        if (!contains(ground, item)) ground += (ground.empty() ? "" : ",") + item;
        SetOtherInfo(listKey, ground);
        const bool hasFruit = contains(ground, "g2_s16_guoshi 1") || contains(ground, "g2_s16_guoshi 2");
        // Either guoshi will do, but of the two maogutou items only the second counts:
        // "g2_s16_guoshi 2,g1_s11_maogutou1" marks page 91.
        if (hasFruit && contains(ground, "g1_s11_maogutou1")) markPage(fruitAndBonePage);
    }

    /// Names the saved copy of `opitemName`, which outlasts the put's own pending mark.
    std::string grindKey() const { return GetPutItemSaveKey("grinding_"); }

    Handle<Object> OPAnim;   ///< Shown while it grinds.
    float opTime = 0;        ///< Seconds.
    std::string opitemName;  ///< What it is busy with, from the tap to the end of the grind.
};
SB_COMPONENT(putItem_op_yanmoItem);

}  // namespace sb
