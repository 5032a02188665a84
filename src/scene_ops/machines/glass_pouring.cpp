#include <algorithm>

#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/sound/audio_manager.h"
#include "scene_ops/closeups/close_up.h"
#include "scene_ops/items/item_moves.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/machines/hand_over.h"
#include "scene_ops/machines/measuring_glass.h"
#include "scene_ops/put/put_operation.h"

namespace sb {

/// Views the measuring glass that is selected when it is shown, and pours any other into that one.
class putItem_op_daoshui final : public PutOperation {
public:
    putItem_op_daoshui() : PutOperation({.pictures = false}) {}

    static void describe(Schema<putItem_op_daoshui>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("how much each glass holds");
        schema.child("value", &putItem_op_daoshui::valueShowRoot);
        schema.optionalChild("level", &putItem_op_daoshui::levelShowRoot);
        schema.field("selfName", &putItem_op_daoshui::selfName);
        schema.field("shui_maxLevel", &putItem_op_daoshui::shui_maxLevel);
        schema.field("放置后要完成的操作", &putItem_op_daoshui::放置后要完成的操作);
        schema.field("放置后要关闭的操作", &putItem_op_daoshui::放置后要关闭的操作);
        schema.method("initWatel", &putItem_op_daoshui::initWatel);
        schema.method("GetMaxWalt", &putItem_op_daoshui::GetMaxWalt);
    }

    void check(ContentReport& report) const override {
        PutOperation::check(report);
        report.require(List<int>{5, 9, 14}.contains(shui_maxLevel), "shui_maxLevel must be 5, 9 or 14");
        if (const Handle<Object> forms = find("value")) requirePictures(report, forms, {"0", "1", "2"});
    }

    /// What the glass holds when it is full; 0 for any other item.
    int GetMaxWalt(const std::string& item) { return glassOrNothing(item).capacity; }

private:
    using Form = MeasuringGlass::Form;

    static MeasuringGlass glassOrNothing(const std::string& item) {
        return MeasuringGlass::named(item).value_or(MeasuringGlass{});
    }

    void onEnable() override {
        if (selectedItem().empty()) {
            if (object().getAbove<Event_guiziContl>()) aotoClose();
            return;
        }
        selfName = selectedItem();
        initWatel();
    }

    void onStart() override {
        PutOperation::onStart();
        for (const std::string& item : useItems) {
            const Handle<Object> picture = itemRoot ? childNamed(itemRoot, item) : Handle<Object>();
            if (picture && wasPut(item)) picture->show();
        }
    }

    void initWatel() {
        const MeasuringGlass viewed = glassOrNothing(selfName);
        showOnly(valueShowRoot, std::to_string(static_cast<int>(viewed.form)));
        // A marked glass shows how much it holds, so that the player can read each pour.
        if (levelShowRoot) showOnly(levelShowRoot, std::to_string(amountIn(viewed)));
    }

    void refuse(const std::string&) override {}

    bool mayPut(const std::string& item) override {
        const auto viewed = MeasuringGlass::named(selfName);
        const auto pouring = MeasuringGlass::named(item);
        if (!viewed || !pouring || viewed->capacity == pouring->capacity) return false;
        // Something else may have taken the glass since it was viewed; a pour would bring it back.
        if (SQLManager::GetItemCount(selfName) <= 0) return false;
        const bool pours = amountIn(*viewed) < shui_maxLevel && amountIn(*pouring) > 0;
        // A pour into a full glass, or from an empty one, is answered rather than ignored.
        if (!pours && cantOPOBJ) cantOPOBJ->show();
        return pours;
    }

    void put(const std::string& item) override {
        audioManager::playButtonSound();
        MeasuringGlass viewed = *MeasuringGlass::named(selfName);
        MeasuringGlass pouring = *MeasuringGlass::named(item);
        const int total = amountIn(viewed) + amountIn(pouring);
        const int left = std::max(0, total - shui_maxLevel);
        log::info("{} -> {}: {}", item, selfName, total);
        if (total <= shui_maxLevel) log::info("{}", total < shui_maxLevel ? "没倒满" : "直接倒满了");

        viewed.form = total < shui_maxLevel ? Form::Half : Form::Full;
        pouring.form = left > 0 ? Form::Half : Form::Empty;
        if (viewed.form == Form::Half) SetOtherInfo(viewed.amountKey(), std::to_string(total));
        if (pouring.form == Form::Half) SetOtherInfo(pouring.amountKey(), std::to_string(left));

        gameSceneManager& level = gameSceneManager::instance;
        if (viewed.item() != selfName) {
            level.useItem(selfName);
            selfName = viewed.item();
            level.getItem({}, selfName, 1);
        }
        if (pouring.item() != item) {
            level.getItem({}, pouring.item(), 1);
            level.useItem(item);
        }
        initWatel();
        onOpen();
    }

    int amountIn(const MeasuringGlass& glass) const {
        return glass.amount(GetOtherInfo(glass.amountKey(), ""));
    }

    std::string selfName;          ///< The viewed glass.
    int shui_maxLevel = 0;         ///< Its capacity.
    Handle<Object> valueShowRoot;  ///< Holds its pictures: "0" empty, "1" half, "2" full.
    Handle<Object> levelShowRoot;  ///< May hold a picture for each amount, named by its millilitres.
    List<Handle<Object>> 放置后要完成的操作;  ///< Has no effect.
    List<Handle<Object>> 放置后要关闭的操作;  ///< Has no effect.
};
SB_COMPONENT(putItem_op_daoshui);

}  // namespace sb
