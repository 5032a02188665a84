#pragma once

#include "scene_ops/operation.h"

namespace sb {

/// Numbered pieces on numbered slots: one tap selects a slot and a second swaps the two. A slot has one
/// child for each piece, named by its number. Nothing is saved, and a solved board does not lock.
class SwapBoard : public baseGuizi {
public:
    static constexpr int maxBtn = 16;

    static void describe(Schema<SwapBoard>& schema);
    void check(ContentReport& report) const override;

    void Click(Object& slot);
    void OpenBox() { find("../..")->call("open"); }

protected:
    void onStart() override;

    /// The pieces in slot order before any shuffle.
    virtual List<int> pieces() const { return numb; }
    virtual void shuffle() {}
    virtual Handle<Object> btnRoot() const { return find("btn"); }
    virtual bool canSelect(int /*slot*/) const { return true; }
    /// A refused swap moves the selection to the pressed slot.
    virtual bool canSwap(int /*pressed*/, int /*selected*/) const { return true; }
    virtual bool solved() const { return numb == ansArray; }
    virtual bool mayComplete() const { return GetCanOp(); }
    /// What the content check asks of the goal.
    virtual bool goalIsReachable() const;

    /// One entry for each slot; 0 where `ansStr` has too few.
    virtual List<int> answer() const;
    int GetNumb(int slot) const { return numb[slot - 1]; }
    /// Hides and unmarks all the pictures of a slot.
    static void init(const Object& slot);

    std::string ansStr;
    bool hasSeleTransform = false;  ///< The selection is shown by a marker under "seleRoot", not an outline.
    List<int> numb;                 ///< The piece on each slot.
    List<int> ansArray;

private:
    Handle<Object> slotNumbered(int number) const;
    void initBtnNumb(const Object& slot);
    void select(Handle<Object> slot);
    void mark(const Object& slot, bool marked);

    Handle<Object> seleOBJ;
};

}  // namespace sb
