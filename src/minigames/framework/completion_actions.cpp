/*
 * Holds the actions that a mini-game can run on completion: switching objects on and off,
 * destroying named children, and pressing a button for the player. Each does its work in
 * OnComplete(). The first two finish without waiting, while the button press may be put off by a
 * delay.
 */
#include "engine/ui/input.h"
#include "minigames/framework/families.h"
#include "scene_ops/closeups/tap_to_open.h"

namespace sb {

/// Hides some objects and then shows others.
class MiniGameCompleteSetActivation final : public MiniGameCompleteAction {
public:
    static void describe(Schema<MiniGameCompleteSetActivation>& schema) {
        schema.field("ActiveGO", &MiniGameCompleteSetActivation::ActiveGO);
        schema.field("InactiveGO", &MiniGameCompleteSetActivation::InactiveGO);
    }

    Task OnComplete() override {
        // Hiding comes first, so an object in both lists ends up shown.
        for (Object& each : InactiveGO) each.hide();
        for (Object& each : ActiveGO) each.show();
        co_return;
    }

private:
    List<Handle<Object>> ActiveGO;
    List<Handle<Object>> InactiveGO;
};

/// Destroys the children of these names, such as overlays, under each of some objects.
class MiniGameCompleteDestroyChild final : public MiniGameCompleteAction {
public:
    static void describe(Schema<MiniGameCompleteDestroyChild>& schema) {
        schema.field("DestroyChildGOs", &MiniGameCompleteDestroyChild::DestroyChildGOs);
        schema.field("DestroyNames", &MiniGameCompleteDestroyChild::DestroyNames);
    }

    Task OnComplete() override {
        for (const Object& parent : DestroyChildGOs) {
            for (const std::string& name : DestroyNames) {
                // Each name is tried under each parent, and a parent without such a child is
                // passed over. Two parents and three names destroy up to six objects.
                if (const Handle<Object> child = parent.find(name)) child->destroy();
            }
        }
        co_return;
    }

private:
    List<Handle<Object>> DestroyChildGOs;
    List<std::string> DestroyNames;
};

/// Shows a button and taps it: the way from a solved mini-game to an operation.
class MiniGameCompleteClickButton final : public MiniGameCompleteAction {
public:
    static void describe(Schema<MiniGameCompleteClickButton>& schema) {
        schema.field("clickDelay", &MiniGameCompleteClickButton::clickDelay);
        schema.field("clickButton", &MiniGameCompleteClickButton::clickButton);
    }

    void check(ContentReport& report) const override {
        report.require(static_cast<bool>(clickButton), "needs a clickButton");
        MiniGameMember::check(report);
        // The test below asks the controller, so it is left out where there is none.
        if (!get<MiniGameController>()) return;
        report.require(!controller().CompletionChecksOnUpdate,
                       "would tap its button in every frame, with CompletionChecksOnUpdate");
    }

    Task OnComplete() override {
        // The button is shown before the delay begins, so the player sees it during the wait.
        clickButton->show();
        // An operation on the same object is told of the tap before the wait, not when the tap
        // arrives. Without one, the tap is sent all the same.
        if (const Handle<open_guizi> operation = get<open_guizi>()) operation->tapComing(*clickButton);
        co_await milliseconds(clickDelay);
        // The click is addressed to the button itself, not to a point on the screen, so it needs
        // no position to aim at.
        input().send(clickButton, Pointer::Click);
    }

private:
    int clickDelay = 0;  ///< In milliseconds.
    Handle<Object> clickButton;
};

SB_COMPONENT(MiniGameCompleteSetActivation);
SB_COMPONENT(MiniGameCompleteDestroyChild);
SB_COMPONENT(MiniGameCompleteClickButton);

}  // namespace sb
