#include "core/events/click_binding.h"
#include "core/game/game_manager.h"
#include "core/hud/hud.h"
#include "core/panels/pop_up.h"
#include "core/save/comma_list.h"
#include "core/sound/audio_manager.h"
#include "core/time/timers.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "scene_ops/operation.h"

namespace sb {
namespace {

int stateOfTask(const std::string& task) {
    return parseInt(prefs().getString(task)).value_or(0);
}

}  // namespace

/// Raises a task to a state, tells the player and completes; a task that has come so far is left alone.
class updataSJ final : public baseGuizi {
public:
    static void describe(Schema<updataSJ>& schema) {
        schema.field("taskName", &updataSJ::taskName);
        schema.field("taskState", &updataSJ::taskState);
        schema.method("regestKey", &updataSJ::regestKey);
    }

    void check(ContentReport& report) const override {
        baseGuizi::check(report);
        report.require(!taskName.empty() && !contains(taskName, ","), "a task needs a name without a comma");
    }

    void regestKey() { commaList::registerInPreference("taskManagerText", taskName); }

private:
    void onStart() override {
        regestKey();
        if (stateOfTask(taskName) >= taskState) return;
        prefs().setString(taskName, std::to_string(taskState));
        GameManager::showUpdataSJ();
        onOpen();
    }

    std::string taskName;
    int taskState = 0;
};
SB_COMPONENT(updataSJ);

/// The short notice that a task has moved on. It leaves a mark on the HUD's task button.
class updatasj final : public Component {
    void onStart() override {
        if (uiManager::instance) {
            uiManager::instance->find("Button_task/1")->hide();
            uiManager::instance->find("Button_task/2")->show();
        }
        timerManager::addTimer(3, {&object(), &Object::destroy});
    }
};
SB_COMPONENT(updatasj);

/// The list of tasks.
class taskPanel final : public PopUp {
public:
    static void describe(Schema<taskPanel>& schema) { schema.child("root/close", &taskPanel::close_btn); }

private:
    void onStart() override {
        makeModal();
        popIn();
        NewEventInterface::AddOnEvent(close_btn, {this, &taskPanel::Click});
    }

    void Click() {
        audioManager::playButtonSound();
        popOut(0.4f);
    }

    Handle<Object> close_btn;
};
SB_COMPONENT(taskPanel);

/// A line of the task list: hidden until its task is set, and then showing the child named after its state.
class TaskLine final : public Component {
public:
    static void describe(Schema<TaskLine>& schema) { schema.field("taskName", &TaskLine::taskName); }

private:
    void onCreate() override {
        const std::string state = std::to_string(stateOfTask(taskName));
        for (Object& face : object().children()) face.setActive(face.name == state);
        if (!find(state)) object().hide();
    }

    std::string taskName;
};
SB_COMPONENT(TaskLine);

}  // namespace sb
