#include <algorithm>

#include "minigames/framework/families.h"

namespace sb {

/// Holds when exactly these nodes have been tapped, in this order.
class MiniGameClickOrderCompletionCheck final : public MiniGameCompletionCheck {
public:
    List<Handle<Object>> CorrectOrder;

    static void describe(Schema<MiniGameClickOrderCompletionCheck>& schema) {
        schema.field("CorrectOrder", &MiniGameClickOrderCompletionCheck::CorrectOrder);
    }

    bool Check(const MiniGameController& game) const override { return game.ClickOrder == CorrectOrder; }
};

/// Holds from the first tap on which a controller's click order can no longer become the right one.
class MiniGameExcludeClickOrderCheck final : public MiniGameCompletionCheck {
public:
    static void describe(Schema<MiniGameExcludeClickOrderCheck>& schema) {
        schema.field("order", &MiniGameExcludeClickOrderCheck::order);
        schema.field("checkController", &MiniGameExcludeClickOrderCheck::checkController);
    }

    bool Check(const MiniGameController&) const override {
        const List<Handle<Object>>& tapped = checkController->ClickOrder;
        const List<Handle<Object>>& right = order->CorrectOrder;
        return tapped.size() > right.size() || !std::equal(tapped.begin(), tapped.end(), right.begin());
    }

private:
    Handle<MiniGameClickOrderCompletionCheck> order;
    Handle<MiniGameController> checkController;
};

/// Adds the tapped object to another controller's click order.
class MiniGameSendClickOrderClick final : public MiniGameNodeClick {
public:
    static void describe(Schema<MiniGameSendClickOrderClick>& schema) {
        schema.field("gameController", &MiniGameSendClickOrderClick::gameController);
    }

    Task NodeClick(Handle<Object> clickedGO) override {
        gameController->ClickOrder.push_back(clickedGO);
        co_return;
    }

private:
    Handle<MiniGameController> gameController;
};

/// Forgets the taps so far.
class MiniGameClearClickOrderSetUp final : public MiniGameSetUp {
public:
    void SetUp() override { controller().ClickOrder.clear(); }
};

/// On completion, makes another controller forget its taps.
class MiniGameSetOtherController final : public MiniGameCompleteAction {
public:
    static void describe(Schema<MiniGameSetOtherController>& schema) {
        schema.field("gameController", &MiniGameSetOtherController::gameController);
        schema.field("ClearClickOrder", &MiniGameSetOtherController::ClearClickOrder);
    }

    Task OnComplete() override {
        if (ClearClickOrder) gameController->ClickOrder.clear();
        co_return;
    }

private:
    Handle<MiniGameController> gameController;
    bool ClearClickOrder = false;
};

SB_COMPONENT(MiniGameClickOrderCompletionCheck);
SB_COMPONENT(MiniGameExcludeClickOrderCheck);
SB_COMPONENT(MiniGameSendClickOrderClick);
SB_COMPONENT(MiniGameClearClickOrderSetUp);
SB_COMPONENT(MiniGameSetOtherController);

}  // namespace sb
