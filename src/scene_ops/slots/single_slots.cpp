// Single slots that complete at every change.

#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/slots/slot_operation.h"

namespace sb {

/// One slot that works like a switch: it opens and closes one set of objects when filled, and another when
/// emptied.
class SwitchingSlot : public SlotOperation {
protected:
    template <class Class>
    static void describeLists(Schema<Class>& schema) {
        schema.ignoresPrerequisites(false);
        schema.savesBoard("the item in the slot");
        schema.field("放置后要完成的操作", &SwitchingSlot::openWhenPut);
        schema.field("放置后要关闭的操作", &SwitchingSlot::closeWhenPut);
        schema.field("拾取后要完成的操作", &SwitchingSlot::openWhenTaken);
        schema.field("拾取后要关闭的操作", &SwitchingSlot::closeWhenTaken);
    }

    List<Binding> bindings() const override { return numberedBindings(1); }
    bool takesTaps() const override { return true; }

    void completeAs(bool filled) {
        完成后要打开的物体列表 = filled ? openWhenPut : openWhenTaken;
        完成后要关闭的物体列表 = filled ? closeWhenPut : closeWhenTaken;
        onOpen();
    }

    List<Handle<Object>> openWhenPut;
    List<Handle<Object>> closeWhenPut;
    List<Handle<Object>> openWhenTaken;
    List<Handle<Object>> closeWhenTaken;
};

/// A switching slot for one item, which keeps its state as a puzzle's text.
class putItem_op_canGet_1item final : public SwitchingSlot {
public:
    static void describe(Schema<putItem_op_canGet_1item>& schema) {
        schema.child("getItemRoot", &putItem_op_canGet_1item::getItemRoot);
        schema.field("putOverOP", &putItem_op_canGet_1item::openWhenPut);
        schema.field("putOverCloseOP", &putItem_op_canGet_1item::closeWhenPut);
        schema.field("getOverOP", &putItem_op_canGet_1item::openWhenTaken);
        schema.field("getOverCloseOP", &putItem_op_canGet_1item::closeWhenTaken);
        schema.field("itemCount", &putItem_op_canGet_1item::itemCount);
    }

    void check(ContentReport& report) const override {
        SlotOperation::check(report);
        if (const Handle<Object> origins = find("getItemRoot")) requirePictures(report, origins, {useItems});
    }

private:
    std::string recordName() const { return saveCanGetPutOpIndex + "_" + useItems; }

    Slots slots() const override { return {find("itemRoot/1")}; }
    std::string savedText() override { return GetOtherInfo(recordName(), ""); }
    void restore(const std::string& text) override {
        restoreSlots(slots(), text.empty() ? emptySlot : useItems);
    }
    void save(const std::string& text) override {
        SetOtherInfo(recordName(), text == emptySlot ? "" : useItems);
    }

    Handle<Object> flightOrigin(Object& picture) const override {
        return childNamed(getItemRoot, picture.name);
    }
    bool isSolved(const std::string&) const override { return true; }
    void afterTake(bool) override { completeAs(false); }
    void complete() override { completeAs(true); }

    Handle<Object> getItemRoot;  ///< Holds the picture that flies back to the bar.
    int itemCount = 0;           ///< Has no effect.
};
SB_COMPONENT(putItem_op_canGet_1item);

/// A switching slot that counts as filled only while it holds exactly its solution.
class putItem_op_canGet_反复操作 final : public SwitchingSlot {
public:
    static void describe(Schema<putItem_op_canGet_反复操作>& schema) { describeLists(schema); }

private:
    void afterPut(bool solved) override { afterTake(solved); }
    void afterTake(bool solved) override {
        if (!solved) log::info("asdasdasd---");
        completeAs(solved);
    }
    void complete() override { onOpen(); }
};
SB_COMPONENT(putItem_op_canGet_反复操作);

/// A vessel that measuring cups are poured into, cup and all; it completes a second after each pour.
class putItem_op_canGet_反复操作_倒水 final : public SwitchingSlot {
public:
    static void describe(Schema<putItem_op_canGet_反复操作_倒水>& schema) {
        using Self = putItem_op_canGet_反复操作_倒水;
        schema.field("OverCanOP", &Self::OverCanOP);
        schema.field("selfName", &Self::selfName);
        schema.field("shui_defValue", &Self::shui_defValue);
        schema.field("shui_maxLevel", &Self::shui_maxLevel);
        schema.field("noNothingToPutOBJ", &Self::noNothingToPutOBJ);
        describeLists(schema);
    }

    void check(ContentReport& report) const override {
        SlotOperation::check(report);
        if (const Handle<Object> slot = find("itemRoot/1"))
            requirePictures(report, slot, split(useItems, ','));
    }

private:
    bool solvedByOrder() const override { return false; }
    bool takesTaps() const override { return !isOver || OverCanOP; }

    /// The slot is the vessel here, so it is never hidden.
    void restore(const std::string& text) override {
        if (text != emptySlot) SlotOperation::restore(text);
    }

    void useItem(Object& slot) override {
        if (isoping) return;
        const Handle<Object> cup = acceptedPicture(slot);
        if (!cup && noNothingToPutOBJ) noNothingToPutOBJ->show();
        if (!cup || !prerequisitesAllow() || getCurWolt(selfName) >= shui_maxLevel) return;
        audioManager::playButtonSound();
        gameSceneManager::instance->ClearselectItem();
        cup->show();
        isoping = true;
        completeLater(1);
        gameSceneManager::instance->useItem(cup->name);
    }

    void complete() override {
        onOpen();
        isoping = false;
    }

    /// How much the cup of that name holds.
    int getCurWolt(const std::string& cup) {
        static constexpr struct {
            const char* stem;
            int capacity;
        } sizes[] = {{"g6_5ml_量杯", 5}, {"g6_9ml量杯", 9}, {"g6_14ml量杯", 14}};
        for (const auto& [stem, capacity] : sizes) {
            if (cup == std::string(stem) + "_满") return capacity;
            if (cup == std::string(stem) + "_中")
                return parseInt(GetOtherInfo("shui_" + cup, "0")).value_or(0);
        }
        return 0;
    }

    bool OverCanOP = false;
    std::string selfName;              ///< The cup whose content stands for the vessel's level.
    int shui_defValue = 0;             ///< Has no effect.
    int shui_maxLevel = 0;             ///< At this level the vessel is full.
    Handle<Object> noNothingToPutOBJ;  ///< Shown for a tap without a cup that it takes.
    bool isoping = false;
};
SB_COMPONENT(putItem_op_canGet_反复操作_倒水);

}  // namespace sb
