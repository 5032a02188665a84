#include <algorithm>
#include <array>

#include "core/util.h"
#include "engine/base/strings.h"
#include "scene_ops/put/put_operation.h"

namespace sb {
namespace {

struct Ingredient {
    const char* kind;  ///< An item is named after its kind, with one more character.
    int needed;
    const char* light;
};

constexpr Ingredient wax{"g2_s16_layou", 3, "light/4"};
constexpr std::array recipe{Ingredient{"g2_s16_gutoufenmo", 1, "light/1"},
                            Ingredient{"g1_s4_yumao", 1, "light/2"},
                            Ingredient{"g2_s16_guoshifenmo", 1, "light/3"}, wax};

}  // namespace

/// The candle mould: takes exactly what the recipe asks for, and shows a light for each kind that is
/// complete.
class putItem_op_make_lazhu final : public PutOperation {
public:
    static void describe(Schema<putItem_op_make_lazhu>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("");
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        for (const Ingredient& ingredient : recipe) {
            report.require(!!find(ingredient.light), fmt::format("\"{}\" is missing", ingredient.light));
        }
    }

private:
    void onStart() override {
        PutOperation::onStart();
        checkIsOk();
    }

    bool mayPut(const std::string& item) override {
        return judgeItemCanUse(item) && PutOperation::mayPut(item);
    }

    bool judgeItemCanUse(const std::string& item) const {
        const std::string kind = item.substr(0, item.size() - 1);
        log::info("{}", kind);
        // A portion that is still flying in counts, or a quick second one would spoil the recipe for good.
        const auto present = std::ranges::count_if(itemRoot->children(), [&](const Object& picture) {
            return contains(picture.name, kind) && (picture.active() || wasPut(picture.name));
        });
        return present < (kind == wax.kind ? wax.needed : 1);
    }

    bool checkIsOk() override {
        bool exact = true;
        for (const Ingredient& ingredient : recipe) {
            const auto shown = std::ranges::count_if(itemRoot->children(), [&](const Object& picture) {
                return picture.active() && contains(picture.name, ingredient.kind);
            });
            if (shown >= ingredient.needed) Util::SetActive(find(ingredient.light), true);
            exact = exact && shown == ingredient.needed;
        }
        return exact;
    }
};
SB_COMPONENT(putItem_op_make_lazhu);

}  // namespace sb
