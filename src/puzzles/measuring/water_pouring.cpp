#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "core/util.h"
#include "engine/tasks/task.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "puzzles/measuring/water_holders.h"
#include "scene_ops/items/item_moves.h"

namespace sb {
namespace {

constexpr float tapSeconds = 1.3f;
constexpr float pourSeconds = 1.6f;
constexpr float restSeconds = 0.7f;
constexpr int measuredPage = 47;

const WaterHolder& can() {
    return CanScript::Instance();
}

const WaterHolder& bottle() {
    return ShampooScript::Instance();
}

/// Plays one pour at a time. Items and amounts change together when its animation ends, so a pour that is
/// cut off has changed nothing.
class WaterPouring : public Component {
public:
    static void describe(Schema<WaterPouring>& schema) {
        schema.field("CanFill", &WaterPouring::CanFill);
        schema.field("ShampooFill", &WaterPouring::ShampooFill);
        schema.field("item1", &WaterPouring::item1);
        schema.field("item2", &WaterPouring::item2);
    }

protected:
    /// Does nothing while another pour runs. `exchange` comes after the `spent` items are consumed.
    void pour(Handle<Object> animation, float time, List<std::string> spent, Callback<> exchange) {
        if (isFilling) return;
        temp = animation->copyTo(object().parent());
        temp->show();
        isFilling = true;
        Util::SetActive(returnBtn, false);
        After(time, std::move(spent), std::move(exchange)).whileShown();
    }

    virtual void rested() {}

    Handle<Object> CanFill;
    Handle<Object> ShampooFill;
    Handle<Object> item1;  ///< Where the can flies from.
    Handle<Object> item2;  ///< Where the bottle does.
    Handle<Object> returnBtn;
    bool isFilling = false;

private:
    Task After(float time, List<std::string> spent, Callback<> exchange) {
        co_await seconds(time);
        dropAnimation();
        // The other kind of pour may have taken a container meanwhile.
        const auto isHeld = [](const std::string& item) { return SQLManager::GetInventory().contains(item); };
        if (std::all_of(spent.begin(), spent.end(), isHeld)) {
            for (const std::string& item : spent) gameSceneManager::instance->useItem(item);
            exchange();
        }
        co_await seconds(restSeconds);
        release();
        rested();
    }

    void onDisable() override {
        dropAnimation();
        if (isFilling) release();
    }

    void dropAnimation() {
        if (!temp) return;
        temp->hide();
        temp->destroy();
    }

    void release() {
        isFilling = false;
        Util::SetActive(returnBtn, true);
    }

    Handle<Object> temp;
};

/// A tap that fills the selected container and a sink that empties it.
class FillWaterController final : public WaterPouring {
public:
    static void describe(Schema<FillWaterController>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("CanPour", &FillWaterController::CanPour);
        schema.field("ShampooPour", &FillWaterController::ShampooPour);
        schema.field("item3", &FillWaterController::item3);
        schema.field("item4", &FillWaterController::item4);
        schema.field("returnBtn", &FillWaterController::returnBtn);
        schema.field("click", &FillWaterController::click);
        schema.method("Fill", &FillWaterController::Fill);
        schema.method("Pour", &FillWaterController::Pour);
    }

    void check(ContentReport& report) const override {
        report.require(CanFill && ShampooFill && CanPour && ShampooPour, "it needs all four animations");
    }

    void Fill() {
        if (bottle().hasRoomAs(selectedItem())) run(bottle(), true, ShampooFill, item2);
        if (can().hasRoomAs(selectedItem())) run(can(), true, CanFill, item1);
    }

    void Pour() {
        if (bottle().hasWaterAs(selectedItem())) run(bottle(), false, ShampooPour, item3);
        if (can().hasWaterAs(selectedItem())) run(can(), false, CanPour, item4);
    }

private:
    void run(const WaterHolder& holder, bool atTap, Handle<Object> animation, Handle<Object> from) {
        const auto exchange = [&holder, atTap, from] {
            atTap ? holder.FillToFull() : holder.Pour();
            gameSceneManager::instance->getItem(from, holder.item(), 1);
        };
        const bool starts = !isFilling;
        pour(animation, atTap ? tapSeconds : pourSeconds, {selectedItem()}, {this, exchange});
        // The vessel is about to change. Left selected, it could be looked at meanwhile, and its viewer
        // would go on showing what it held before.
        if (starts) gameSceneManager::instance->ClearselectItem();
    }

    Handle<Object> CanPour;
    Handle<Object> ShampooPour;
    Handle<Object> item3;  ///< Where the emptied bottle flies from.
    Handle<Object> item4;  ///< Where the emptied can does.
    Handle<Object> click;  ///< Has no effect.
};

/// On an item viewer's picture: pours the selected container into the one that it shows.
class FillGameController final : public WaterPouring {
public:
    static void describe(Schema<FillGameController>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        schema.field("Return", &FillGameController::returnBtn);
        schema.field("GetItem", &FillGameController::GetItem);
        schema.method("Fill", &FillGameController::Fill);
        schema.method("CheckForComplete", &FillGameController::CheckForComplete);
    }

    void check(ContentReport& report) const override {
        report.require(CanFill && ShampooFill && returnBtn && get<Image>(),
                       "it needs both animations, Return and an Image");
    }

    void Fill() {
        Image& picture = get<Image>();
        if (isFilling || !picture.sprite) return;
        const std::string viewed = picture.sprite->name();
        const bool intoCan = can().hasRoomAs(viewed);
        const WaterHolder& receiver = intoCan ? can() : bottle();
        if (!receiver.hasRoomAs(viewed) || !receiver.other().hasWaterAs(selectedItem())) return;

        const auto exchange = [this, &receiver] {
            receiver.Fill();
            if (CheckForComplete()) return;
            gameSceneManager::instance->getItem(item1, can().item(), 1);
            gameSceneManager::instance->getItem(item2, bottle().item(), 1);
        };
        pour(intoCan ? ShampooFill : CanFill, pourSeconds, {selectedItem(), viewed}, {this, exchange});
        picture.color.a = 0;
    }

    /// Gives the measured container if either holds the wanted amount.
    bool CheckForComplete() {
        if (can().CurrentAmount() == measuredAmount) {
            gameSceneManager::instance->getItem(item1, measuredCan, 1);
        } else if (bottle().CurrentAmount() == measuredAmount) {
            gameSceneManager::instance->getItem(item2, measuredBottle, 1);
        } else {
            return false;
        }
        GameManager::changeCurPage(measuredPage);
        return true;
    }

private:
    void onEnable() override { get<Image>()->color.a = 1; }
    void rested() override { input().send(returnBtn, Pointer::Click); }

    Handle<Object> GetItem;  ///< Has no effect.
};

}  // namespace

SB_COMPONENT_BASE(WaterPouring);
SB_COMPONENT(FillWaterController);
SB_COMPONENT(FillGameController);

}  // namespace sb
