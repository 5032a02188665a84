/*
 * Keeps the water of the can and the bottle in the save, under one fixed level and scene, and
 * derives the item names from it. The two instances are constants without an amount of their own,
 * so each read and write goes to the record. Fill moves water between them through other, and
 * clearWaterData resets one of them when shown.
 */
#include "puzzles/measuring/water_holders.h"

#include "core/save/records.h"
#include "scene_ops/machines/measuring_glass.h"

namespace sb {
namespace {

// Whatever level is being played.
constexpr int savedLevel = 1;
constexpr int savedScene = 9;

/// Empties a container's amount whenever it is shown.
class clearWaterData final : public Component {
public:
    static void describe(Schema<clearWaterData>& schema) {
        schema.field("itemName", &clearWaterData::itemName);
    }

private:
    void onEnable() override {
        // The default of 0 matches neither test and empties nothing.
        if (itemName == 1) CanScript::Instance().setCurrentAmount(0);
        if (itemName == 2) ShampooScript::Instance().setCurrentAmount(0);
    }

    int itemName = 0;  ///< 1 is the can, 2 the bottle.
};

}  // namespace

SB_COMPONENT(clearWaterData);

const WaterHolder& CanScript::Instance() {
    static constexpr CanScript can;
    return can;
}

const WaterHolder& ShampooScript::Instance() {
    static constexpr ShampooScript bottle;
    return bottle;
}

int WaterHolder::CurrentAmount() const {
    return savedAmount(SQLManager::GetOtherInfo(saveName_, "0", savedLevel, savedScene), capacity_);
}

void WaterHolder::setCurrentAmount(int amount) const {
    // The amount is stored as given, so callers must keep it between 0 and the capacity.
    SQLManager::SetOtherInfo(saveName_, std::to_string(amount), savedLevel, savedScene);
}

void WaterHolder::Fill() const {
    // Both amounts are read before either is overwritten. A bottle of 900 poured into a can of 500
    // that holds 400 makes 1300: the can gets 500 and the bottle keeps 800.
    const int sum = CurrentAmount() + other().CurrentAmount();
    setCurrentAmount(std::min(sum, capacity_));
    other().setCurrentAmount(std::max(sum - capacity_, 0));
    Print();
}

void WaterHolder::FillToFull() const {
    setCurrentAmount(capacity_);
    Print();
}

void WaterHolder::Pour() const {
    setCurrentAmount(0);
    Print();
}

void WaterHolder::Print() {
    log::info("Can: {}", CanScript::Instance().CurrentAmount());
    log::info("Shampoo: {}", ShampooScript::Instance().CurrentAmount());
}

const WaterHolder& WaterHolder::other() const {
    // Compares addresses, which works because each Instance returns the same static object every
    // time.
    return this == &CanScript::Instance() ? ShampooScript::Instance() : CanScript::Instance();
}

std::string WaterHolder::item() const {
    const int amount = CurrentAmount();
    // Only the exact capacity counts as full: a can of 500 holding 499 is still "Half".
    return form(amount == 0 ? "Empty" : amount == capacity_ ? "Full" : "Half");
}

}  // namespace sb
