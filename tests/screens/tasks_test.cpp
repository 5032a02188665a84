/*
 * Raises task states through spawned steps and checks what is stored and what the player is told.
 * A step that completes writes the new state to the preferences, registers the task's name and
 * brings up the notice and the mark on the button. Opening the list then shows one entry for each
 * raised task and removes the mark.
 */
#include "core/panels/panel_manager.h"
#include "engine/storage/preferences.h"
#include "screens/story_test.h"

namespace sb {
namespace {

class TaskList : public StoryTest {
protected:
    /// Whether the step completed.
    bool raise(const std::string& task, int state) {
        // The step is told to hide itself once it completes, so being inactive is the sign of
        // success.
        Object& step = spawn(
            fmt::format("updataSJ: {{taskName: {}, taskState: {}, 完成后是否隐藏自己: true}}", task, state));
        runFrames(3);
        return !step.active();
    }
};

TEST_F(TaskList, AStateOnlyGrowsAndNamesAreRegisteredWhole) {
    prefs().setString("task_01", "nonsense");
    EXPECT_TRUE(raise("task_01", 2));
    EXPECT_FALSE(raise("task_01", 2));
    EXPECT_FALSE(raise("task_01", 1));
    // The name is a part of task_01, so a search for it within the registered text would wrongly
    // find it there already.
    EXPECT_TRUE(raise("task_0", 1));
    EXPECT_EQ(prefs().getString("task_01"), "2");
    EXPECT_EQ(prefs().getString("taskManagerText"), "task_01,task_0");
}

TEST_F(TaskList, TheNoticeGoesByItselfAndTheMarkStaysUntilTheListIsRead) {
    raise("task_01", 2);
    raise("task_02", 1);
    wait(1);
    EXPECT_EQ(words("plate/Text"), "Task list updated");
    wait(2.1);
    EXPECT_FALSE(isShown("plate/Text"));
    EXPECT_TRUE(isShown("Button_task/2"));

    tap("Button_task");
    settle();
    EXPECT_FALSE(isShown("Button_task/2"));
    EXPECT_TRUE(PanelManager::isUiShow);
    EXPECT_TRUE(isShown("task_01/2"));
    EXPECT_FALSE(isShown("task_01/1"));
    EXPECT_TRUE(isShown("task_02/1"));
    EXPECT_FALSE(isShown("task_03"));

    tap("close");
    settle();
    EXPECT_FALSE(PanelManager::isUiShow);
}

}  // namespace
}  // namespace sb
