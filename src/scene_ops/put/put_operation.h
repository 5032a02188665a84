#pragma once

#include "scene_ops/items/item_operation.h"

namespace sb {

/// The put family's one implementation: the player selects an item and taps the child "click", and the item's
/// picture appears under "itemRoot". A variant sets its `Rules` and overrides the steps in which it differs:
///
///     tap:      accepts -> (refuse, unless an icon is still flying in) -> prerequisites -> mayPut -> put
///     put:      sound, onPut, [fly-in], spend, record
///     landing:  showPicture, checkIsOk, [pop-in], complete
///
/// Without a fly-in the landing comes inside the put, before `spend`. A put is saved as pending until its
/// landing has run to the end, and one that was cut off lands again at the next start. So the landing steps
/// go by their `item` alone, never by the selection or by something remembered at the tap.
class PutOperation : public ItemOperation {
public:
    static void describe(Schema<PutOperation>& schema);
    void check(ContentReport& report) const override;

    void Click(Object& tapped);
    /// The name of the item's put record, which other operations may read.
    virtual std::string GetPutItemSaveKey(const std::string& item) const;

protected:
    struct Rules {
        /// With pictures each item is put once and restored at the start. Without, every put completes.
        bool pictures = true;
        bool recorded = true;
        bool deselectsKeptItem = false;
        /// Also a landing without a fly-in comes after the item is spent.
        bool spendsBeforeLanding = false;
        /// With `animPut`, the seconds from the end of a fly-in to the completion.
        float waitAfterFlight = 0.3f;
    };

    PutOperation() : PutOperation(Rules{}) {}
    explicit PutOperation(Rules rules) : rules(rules) {}

    /// Binds the hot-spot, restores the pictures and lands the puts that were cut off.
    void onStart() override;

    /// Never asked without a selection.
    virtual bool accepts(const std::string& item) const { return useItems.contains(item); }
    /// The answer to a wrong item, or to none.
    virtual void refuse(const std::string& item);
    /// False ignores the tap in silence. By default, the item is not in place yet.
    virtual bool mayPut(const std::string& item);
    virtual void put(const std::string& item);
    /// At the tap of a put, before anything moves.
    virtual void onPut(const std::string& /*item*/) {}
    virtual void flyIn();
    /// Consumes one use, unless the item is kept.
    virtual void spend(const std::string& item);
    /// Also for the pictures that are restored.
    virtual void showPicture(const std::string& item);
    /// Whether the put that has just landed completes the operation. By default, every picture is shown.
    virtual bool checkIsOk();
    /// Runs the completion routine and sets `isOver`.
    virtual void complete(const std::string& item);

    bool wasPut(const std::string& item) const;
    void record(const std::string& item);

    const Rules rules;
    Handle<Object> click_btn;
    List<std::string> useItems;        ///< The accepted items.
    bool putFlyAnim = false;           ///< The icon flies from the bar before the picture shows.
    Handle<Object> noNothingToPutOBJ;  ///< Shown for a wrong item or none.
    std::string putItem_itemKey;       ///< Ends the names of the put records; by default the save key does.
    bool IsButtonClick = false;

private:
    void land(const std::string& item, float waitForPopIn);
    int flying = 0;  ///< Icons on their way in.
    void finish(const std::string& item);
};

}  // namespace sb
