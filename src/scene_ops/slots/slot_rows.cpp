// Rows of slots that complete on the right arrangement.

#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "engine/base/strings.h"
#include "scene_ops/items/item_pictures.h"
#include "scene_ops/slots/slot_operation.h"

namespace sb {

/// Up to five slots that complete at the very tap that puts the last item in order.
class putItem_op_canGet final : public SlotOperation {
public:
    static void describe(Schema<putItem_op_canGet>& schema) {
        schema.field("itemCount", &putItem_op_canGet::itemCount);
        schema.field("checkObj", &putItem_op_canGet::checkObj);
    }

private:
    List<Binding> bindings() const override { return numberedBindings(itemCount); }
    void afterPut(bool solved) override {
        if (solved) complete();
    }

    int itemCount = 0;        ///< How many slots have a button.
    Handle<Object> checkObj;  ///< Has no effect.
};
SB_COMPONENT(putItem_op_canGet);

/// Slots that can stay in use after they have completed.
class putItem_op_canGet1 final : public SlotOperation {
public:
    static void describe(Schema<putItem_op_canGet1>& schema) {
        schema.field("OverCanOP", &putItem_op_canGet1::OverCanOP);
    }

private:
    bool takesTaps() const override { return !isOver || OverCanOP; }

    bool OverCanOP = false;
};
SB_COMPONENT(putItem_op_canGet1);

/// Slots that mark hint page 10 at every put, and whose items fly back from their first grandchild.
class putItem_op_canGet2 final : public SlotOperation {
    bool mayLay() override {
        if (!SlotOperation::mayLay()) return false;
        markPage(10);
        return true;
    }

    Handle<Object> flightOrigin(Object& picture) const override {
        const bool nested = picture.childCount() > 0 && picture.child(0).childCount() > 0;
        return nested ? picture.child(0).child(0) : picture;
    }
};
SB_COMPONENT(putItem_op_canGet2);

/// Slots that each show a second object while they are filled.
class putItem_op_canGet_muzhuzi final : public SlotOperation {
public:
    static void describe(Schema<putItem_op_canGet_muzhuzi>& schema) {
        schema.field("showItems", &putItem_op_canGet_muzhuzi::showItems);
        schema.field("noNothingToPutOBJ", &putItem_op_canGet_muzhuzi::noNothingToPutOBJ);
    }

    void check(ContentReport& report) const override {
        SlotOperation::check(report);
        report.require(showItems.size() >= slots().size(), "showItems needs one entry for each slot");
    }

private:
    void restore(const std::string& text) override {
        SlotOperation::restore(text);
        for (Object& slot : slots()) {
            if (slot.active()) setFilled(slot, true);
        }
    }

    /// An empty slot answers a tap that brings nothing that fits it.
    void refused() override {
        if (noNothingToPutOBJ) noNothingToPutOBJ->show();
    }

    void setFilled(Object& slot, bool filled) override {
        slot.setActive(filled);
        const int index = slot.siblingIndex();
        if (!showItems.hasIndex(index)) return log::error("{}: showItems is too short", path());
        if (showItems[index]) showItems[index]->setActive(filled);
    }

    List<Handle<Object>> showItems;
    Handle<Object> noNothingToPutOBJ;  ///< Shown for a tap on an empty slot that brings nothing fitting.
};
SB_COMPONENT(putItem_op_canGet_muzhuzi);

/// Slots that complete when all are filled, in any order.
class g3_putItem_op_canGet final : public SlotOperation {
    bool solvedByOrder() const override { return false; }
    bool isSolved(const std::string& text) const override { return !split(text, ',').contains(emptySlot); }
};
SB_COMPONENT(g3_putItem_op_canGet);

/// Any number of slots, of which "1", "5" and "8" must be filled.
class g6_putItem_op_canGet final : public SlotOperation {
public:
    static void describe(Schema<g6_putItem_op_canGet>& schema) {
        schema.field("click_btn", &g6_putItem_op_canGet::click_btn);
    }

    void check(ContentReport& report) const override {
        SlotOperation::check(report);
        for (const char* slot : needed) report.require(!!find(slot), fmt::format("\"{}\" is missing", slot));
    }

private:
    static constexpr const char* needed[] = {"itemRoot/1", "itemRoot/5", "itemRoot/8"};

    List<Binding> bindings() const override {
        List<Binding> found;
        for (const Handle<Object>& button : click_btn) {
            const int number = button ? parseInt(button->name).value_or(0) : 0;
            found.push_back({button, find(fmt::format("itemRoot/{}", number))});
        }
        return found;
    }

    bool solvedByOrder() const override { return false; }
    bool isSolved(const std::string&) const override {
        for (const char* path : needed) {
            const Handle<Object> slot = find(path);
            if (!slot || !slot->active()) return false;
        }
        return true;
    }

    List<Handle<Object>> click_btn;  ///< Each is named by the number of its slot.
};
SB_COMPONENT(g6_putItem_op_canGet);

/// Slots and buttons from lists, which take items at any time but complete only once the prerequisites hold.
class putItem_op_canGet_s10OP final : public SlotOperation {
public:
    static void describe(Schema<putItem_op_canGet_s10OP>& schema) {
        schema.field("itemRoots", &putItem_op_canGet_s10OP::itemRoots);
        schema.field("click_btn", &putItem_op_canGet_s10OP::click_btn);
        schema.field("mask", &putItem_op_canGet_s10OP::mask);
    }

private:
    void onStart() override {
        SlotOperation::onStart();
        for (Object& cover : mask) NewEventInterface::AddOnEvent(cover, {this, [] {}});
    }

    Slots slots() const override { return itemRoots; }
    List<Binding> bindings() const override {
        List<Binding> found;
        for (int i = 0; i < click_btn.size(); ++i) {
            found.push_back({click_btn[i], itemRoots.hasIndex(i) ? itemRoots[i] : Handle<Object>()});
        }
        return found;
    }

    bool mayLay() override { return true; }
    void complete() override {
        if (GetCanOp()) SlotOperation::complete();
    }

    Slots itemRoots;
    List<Handle<Object>> click_btn;  ///< In the order of `itemRoots`.
    List<Handle<Object>> mask;       ///< These swallow taps.
};
SB_COMPONENT(putItem_op_canGet_s10OP);

}  // namespace sb
