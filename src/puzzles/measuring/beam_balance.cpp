/*
 * Simulates a balance on which a tap chooses a weight, and PutWeight or PutItem then loads a pan.
 * Both go through add, which starts a turn only if the heavier side changes. While the beam turns,
 * isRotating refuses further loading and emptying; cameToRest tests for success and lifts the
 * lock. Success needs the item on the left pan, the target weight there and a level beam, after
 * which the balance is emptied and its success object is clicked by code.
 */
#include "core/level/level_manager.h"
#include "core/sound/audio_manager.h"
#include "core/util.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "scene_ops/items/item_moves.h"

namespace sb {
namespace {

constexpr int unitWeight = 35;
constexpr int mostUnits = 8;
// Four units of the item make this, 4 * 35, and the weights 115 and 25 on the right pan balance
// it.
constexpr int targetWeight = 140;

/// The children of a balance, by their places.
struct BalanceParts {
    Object& balance;

    Object& beam() const { return balance.child(0); }
    Object& pan(bool left) const { return beam().child(left ? 0 : 1); }
    Object& marker(bool left) const { return pan(left).child(0); }
    Object& row() const { return balance.child(1); }
    Object& success() const { return balance.child(2); }
    // The highest place in use, which is why the check of the controller asks for five children.
    Object& prompt() const { return balance.child(4); }
};

/// A weight in a balance's row; a tap chooses it. Its first child is its highlight.
class WeightScript final : public Component, public PointerHandler {
public:
    // Shared by all balances and kept when one is left. It starts at 0, so the first weight counts
    // as chosen before any tap.
    static inline int SelectedWeightIndex = 0;

    static void describe(Schema<WeightScript>& schema) {
        schema.method("PutWeight", &WeightScript::PutWeight);
    }

    static void hideHighlight(const Object& row) {
        // The index may come from a balance with a longer row, so it is tested against this one.
        if (SelectedWeightIndex < row.childCount()) row.child(SelectedWeightIndex).child(0).hide();
    }

    void PutWeight() {
        // The highlight is switched off separately, or it would reappear with the weight when the
        // pans are emptied.
        object().child(0).hide();
        object().hide();
    }

    bool handles(Pointer kind) const override { return kind == Pointer::Click; }
    void onPointer(const PointerEvent&) override;
};

/// A two-pan balance on which an amount of one item must be weighed out.
class BalanceController final : public Component {
public:
    bool HasItem = false;  ///< The item lies on the left pan.

    static void describe(Schema<BalanceController>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("PutItemName", &BalanceController::PutItemName);
        schema.field("returnBtn", &BalanceController::returnBtn);
        schema.field("weightsOnLeft", &BalanceController::weightsOnLeft);
        schema.field("weightsOnRight", &BalanceController::weightsOnRight);
        schema.field("item", &BalanceController::item);
        schema.field("addItemClick", &BalanceController::addItemClick);
        schema.method("PutWeight", &BalanceController::PutWeight);
        schema.method("PutItem", &BalanceController::PutItem);
        schema.method("RemoveItem", &BalanceController::RemoveItem);
        schema.method("GetWeight", &BalanceController::GetWeight);
    }

    void check(ContentReport& report) const override {
        report.require(item && addItemClick && !PutItemName.empty(),
                       "it needs item, addItemClick and PutItemName");
        // The row is itself one of these children, so the comparison below cannot be made without
        // them.
        if (object().childCount() < 5) return report.require(false, "it needs five children");
        for (const Handle<Object>& pictures : {weightsOnLeft, weightsOnRight}) {
            report.require(pictures && pictures->childCount() == parts().row().childCount(),
                           "each pan needs a picture of every weight");
        }
    }

    // Goes by the place in the row, counted from 0: place 3 gives 25, and a place outside the list
    // gives 0.
    static int GetWeight(int place) {
        static const List<int> weights{115, 60, 100, 25, 65, 30, 5};
        return weights.hasIndex(place) ? weights[place] : 0;
    }

    void PutWeight(bool putOnLeft) {
        const int chosen = WeightScript::SelectedWeightIndex;
        // The left pan takes no weights once the item lies on it. The choice outlives both its
        // weight and its balance, so its place must be tested before the row is read.
        if (isRotating || (putOnLeft && HasItem) || chosen >= parts().row().childCount()) return;
        Object& weight = parts().row().child(chosen);
        // A weight on a pan is hidden in the row, so it cannot be put down twice.
        if (!weight.active()) return;
        audioManager::playButtonSound();
        leftHasWeight = leftHasWeight || putOnLeft;
        // The first weight on the left pan removes the means of adding the item there, until the
        // pans are emptied.
        addItemClick->setActive(!leftHasWeight);
        (putOnLeft ? weightsOnLeft : weightsOnRight)->child(chosen).show();
        add(putOnLeft ? leftWeight : rightWeight, GetWeight(chosen));
        weight.get<WeightScript>()->PutWeight();
    }

    void PutItem() {
        if (isRotating || selectedItem() != PutItemName || units == mostUnits) return;
        audioManager::playButtonSound();
        HasItem = true;
        showUnits(units + 1);
        add(leftWeight, unitWeight);
    }

    /// Empties both pans.
    void RemoveItem() {
        if (!isRotating) clear();
    }

private:
    BalanceParts parts() const { return {object()}; }
    /// 1 when the left pan is the heavier, -1 when the right is.
    int lean() const { return (leftWeight > rightWeight) - (leftWeight < rightWeight); }

    /// For a balance that came level while it was hidden: its success object could not be clicked then.
    void onFrame() override {
        if (!isRotating) succeedIfWeighedOut();
    }

    void showUnits(int count) {
        units = count;
        // One unit gives 0.2, four give 0.38 and the full eight give 0.62. The maximum keeps zero
        // units from shrinking the picture below its first size.
        const float scale = 0.2f + 0.06f * static_cast<float>(std::max(count - 1, 0));
        item->scale = {scale, scale};
        item->setActive(count > 0);
    }

    // The difference itself does not matter, only its sign. With 140 on the right, raising the
    // left from 70 to 105 turns nothing, but the step from 105 to 140 levels the beam and starts a
    // turn.
    void add(int& sum, int weight) {
        const int before = lean();
        sum += weight;
        if (lean() != before) tilt();
    }

    void tilt() {
        const auto turn = [](Object& part, float angle) {
            return tween::rotate(part, angle, 0.7f).ease(Ease::OutCirc);
        };
        isRotating = true;
        Util::SetActive(returnBtn, false);
        const float angle = 10 * static_cast<float>(lean());
        // The pans are children of the beam and turn against it, so a beam at 10 degrees has pans
        // at -10 and they stay upright.
        for (const bool left : {true, false}) turn(parts().pan(left), -angle);
        // Only the beam reports its end; the pans take the same 0.7 s.
        turn(parts().beam(), angle).onComplete({this, &BalanceController::cameToRest});
    }

    void cameToRest() {
        // Tested before the lock is lifted. Emptying the pans on success starts no new turn,
        // because the beam is level, so lifting the lock afterwards cannot cut one short.
        if (running()) succeedIfWeighedOut();
        isRotating = false;
        Util::SetActive(returnBtn, true);
    }

    void clear() {
        for (const bool left : {true, false}) {
            for (Object& picture : (left ? weightsOnLeft : weightsOnRight)->children()) {
                // Pictures and weights share their places, and an active picture means that its
                // weight is on the pan. It must be read before the picture is hidden.
                if (picture.active()) parts().row().child(picture.siblingIndex()).show();
                picture.hide();
            }
            parts().marker(left).hide();
        }
        WeightScript::hideHighlight(parts().row());
        addItemClick->show();
        showUnits(0);
        HasItem = leftHasWeight = false;
        // Taken before the sums become zero, since afterwards the lean would be 0 in any case. A
        // beam that is already level needs no turn.
        const bool wasLevel = lean() == 0;
        leftWeight = rightWeight = 0;
        if (!wasLevel) tilt();
    }

    void succeedIfWeighedOut() {
        // A level beam means that the right pan holds the target weight too.
        if (!HasItem || leftWeight != targetWeight || lean() != 0) return;
        // Emptying comes first and resets HasItem, so the test made at each frame cannot succeed a
        // second time.
        clear();
        parts().success().show();
        input().send(parts().success(), Pointer::Enter);
        input().send(parts().success(), Pointer::Click);
        // The item is consumed only here; laying units on the pan and removing them costs nothing.
        gameSceneManager::instance->useItem(PutItemName);
    }

    std::string PutItemName;
    Handle<Object> returnBtn;
    Handle<Object> weightsOnLeft;  ///< Holds a picture of each weight, in the order of the row.
    Handle<Object> weightsOnRight;
    Handle<Object> item;  ///< Its picture, which grows with the amount.
    Handle<Object> addItemClick;
    int leftWeight = 0;
    int rightWeight = 0;
    int units = 0;
    bool leftHasWeight = false;
    bool isRotating = false;
};

void WeightScript::onPointer(const PointerEvent&) {
    const BalanceController& balance = object().getAbove<BalanceController>();
    const BalanceParts parts{balance.object()};
    audioManager::playButtonSound();
    // Must precede the new choice, because it finds the old highlight through SelectedWeightIndex.
    hideHighlight(parts.row());
    SelectedWeightIndex = object().siblingIndex();
    object().child(0).show();
    parts.marker(false).show();
    // The left pan is offered only while it could still accept a weight.
    if (!balance.HasItem) parts.marker(true).show();
    parts.prompt().hide();
}

}  // namespace

SB_COMPONENT(WeightScript);
SB_COMPONENT(BalanceController);

}  // namespace sb
