#include "core/events/click_binding.h"
#include "core/level/level_manager.h"
#include "core/util.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/machines/measuring_glass.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

constexpr const char* stepKey = "shuiStep";
constexpr int dose = 7;
constexpr int firstStep = 1;
constexpr int lastStep = 3;

/// Takes two measuring glasses that hold exactly 7 ml. It must have the level and scene of their pouring.
class daoshui7ml final : public baseGuizi {
public:
    static void describe(Schema<daoshui7ml>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("how many measures the plate has taken");
        schema.field("ClickBtn", &daoshui7ml::ClickBtn);
        schema.field("useItems", &daoshui7ml::useItems);
        schema.field("doses", &daoshui7ml::doses);
        schema.field("noNothingToPutOBJ", &daoshui7ml::noNothingToPutOBJ);
        schema.method("Click", &daoshui7ml::Click);
        schema.method("getCurWolt", &daoshui7ml::getCurWolt);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(ClickBtn && !useItems.empty(), "it needs ClickBtn and useItems");
    }

    void Click() {
        const std::string item = selectedItem();
        if (dd >= lastStep) return;
        if (!useItems.contains(item) || getCurWolt(item) != dose) {
            if (noNothingToPutOBJ) noNothingToPutOBJ->show();
            return;
        }
        gameSceneManager::instance->useItem(item);
        SetOtherInfo(stepKey, std::to_string(++dd));
        showDoses();
        if (dd == lastStep) onOpen();
    }

    /// Of a partly filled glass that is large enough for a dose; 0 for any other item.
    int getCurWolt(const std::string& item) {
        const auto glass = MeasuringGlass::named(item);
        if (!glass || glass->form != MeasuringGlass::Form::Half || glass->capacity < dose) return 0;
        return glass->amount(GetOtherInfo(glass->amountKey(), ""));
    }

private:
    void onStart() override {
        dd = parseInt(GetOtherInfo(stepKey, "1")).value_or(firstStep);
        if (dd < firstStep || dd > lastStep) dd = firstStep;
        NewEventInterface::AddOnEvent(ClickBtn, {this, &daoshui7ml::Click});
        showDoses();
    }

    void showDoses() {
        for (int i = 0; i < doses.size(); ++i) Util::SetActive(doses[i], i < dd - firstStep);
    }

    Handle<Object> ClickBtn;
    List<std::string> useItems;
    List<Handle<Object>> doses;  ///< A picture of each dose that it has taken; may be left out.
    /// Shown for a tap that it refuses, with or without a glass; may be left out.
    Handle<Object> noNothingToPutOBJ;
    int dd = firstStep;
};

}  // namespace

SB_COMPONENT(daoshui7ml);

}  // namespace sb
