#pragma once

#include "scene_ops/items/click_lock.h"
#include "scene_ops/items/item_operation.h"
#include "scene_ops/slots/slot_text.h"

namespace sb {

/// The slot family's one implementation: a tap on the button "btn/<n>" lays the selected item in the slot
/// "itemRoot/<n>", or takes back what lies there. A variant overrides the steps in which it differs:
///
///     start:    restore(savedText), bind the buttons, complete if that was cut off
///     lay:      accepts, mayLay, sound, [pop-in], save, afterPut, consume
///     take:     give back from flightOrigin, save, afterTake
///
/// `afterPut` calls `complete` when the slots are solved: with `animPut` after the pop-in, and saved as
/// pending until then.
class SlotOperation : public ItemOperation {
public:
    static void describe(Schema<SlotOperation>& schema);
    void check(ContentReport& report) const override;

    /// Completes, whatever the slots hold.
    void over() { complete(); }

protected:
    /// A button and the slot that it works.
    struct Binding {
        Handle<Object> button;
        Handle<Object> slot;
    };

    void onStart() override;

    // The layout. These are also asked of a dormant template.

    /// In the order of the slot text.
    virtual Slots slots() const;
    /// By default one for each entry of `useItems`.
    virtual List<Binding> bindings() const;
    /// The first so many of "btn/1" to "btn/5"; none for a count outside that.
    List<Binding> numberedBindings(int count) const;
    /// Whether the operation waits for a slot text equal to `useItems`.
    virtual bool solvedByOrder() const { return true; }

    // The record.

    virtual std::string savedText();
    virtual void restore(const std::string& text) { restoreSlots(slots(), text); }
    virtual void save(const std::string& text);

    // The steps.

    /// By default, until the operation is over.
    virtual bool takesTaps() const { return !isOver; }
    /// Takes the click lock, then lays or takes back.
    virtual void useItem(Object& slot);
    /// A tap on an empty slot.
    virtual void lay(Object& slot);
    /// The slot must also have a picture of the item.
    virtual bool accepts(const std::string& item) const;
    /// Asked once the item is accepted. By default, the prerequisites hold.
    virtual bool mayLay() { return prerequisitesAllow(); }
    /// A tap on an empty slot brought nothing that it takes, after `clickEvent`. By default nothing shows.
    virtual void refused() {}
    virtual void setFilled(Object& slot, bool filled) { slot.setActive(filled); }
    virtual Handle<Object> flightOrigin(Object& picture) const { return picture; }
    virtual bool isSolved(const std::string& text) const { return text == useItems; }
    virtual void afterPut(bool solved);
    virtual void afterTake(bool /*solved*/) {}
    /// Runs the completion routine and sets `isOver`.
    virtual void complete();

    /// The slot's picture of the selected item. Empty, and `clickEvent` raised, when it is not accepted.
    Handle<Object> acceptedPicture(const Object& slot);
    /// Calls `complete` after that time, or at the next start should the level be left before.
    void completeLater(float seconds);

    /// The solution as a slot text. An item is accepted when its name occurs in it.
    std::string useItems;
    std::string defValue;              ///< The slot text until one is saved.
    std::string saveCanGetPutOpIndex;  ///< The name of the slot record.
    std::string callUseItemMethod;     ///< Has no effect.

private:
    void takeBack(Object& slot);
    /// Saves the slot text, and says whether it solves.
    bool checkIsOk();
    void finish();

    ClickLock isCanNotOP;
};

}  // namespace sb
