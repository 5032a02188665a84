/*
 * Checks when tasks start, resume, fail and end. The Errands component offers small coroutines
 * that append a word to the shared string "heard" as they get somewhere, so the order of the words
 * is the order in which tasks were resumed. Tests drive time by running frames and then compare
 * the string. Two owners, cook and mate, let a task of one wait for a task of the other.
 */
#include "engine/tasks/task.h"

#include "engine/tasks/fetch.h"
#include "support/engine_test.h"

namespace sb {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Outside the component, because words are still added while a component is being destroyed;
// TaskTest clears it for each test.
std::string heard;

/// Runs errands that say how far they came.
class Errands final : public Component {
public:
    // A word that ends in "!" becomes an error after the delay and is not heard.
    Task say(std::string word, int delay) {
        co_await milliseconds(delay);
        if (word.ends_with('!')) fail("{}", word);
        heard += word + " ";
    }

    Task after(List<Task> tasks, std::string word) {
        co_await all(std::move(tasks));
        heard += word + " ";
    }

    Task inTurn() {
        co_await Task::done();
        co_await say("now", 0);
        co_await nextFrame();
        co_await say("real", 1000);
        co_await seconds(0.5f);
        heard += "game ";
    }

    Task catching(Task task) {
        try {
            co_await task;
        } catch (const Error& error) {
            heard += std::string("caught ") + error.what();
        }
    }

    // The deleter runs when the coroutine is destroyed while waiting. A shared_ptr made from
    // nullptr with a deleter still calls it, whereas a unique_ptr would not.
    Task holding() {
        // Reads the owner on the way out, as a guard that clears a busy flag would.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { heard += object().name + " let go "; });
        co_await seconds(100);
        heard += "resumed ";
    }

    // Cancelling from inside does not cut the running code short: "went on" is heard, and the task
    // ends at its next wait.
    Task cancellingItself() {
        co_await nextFrame();
        own.cancel();
        heard += "went on ";
        co_await nextFrame();
        heard += "resumed ";
    }

    Task own;
};
SB_COMPONENT(Errands);

class TaskTest : public EngineTest {
protected:
    TaskTest() { heard.clear(); }

    Errands& cook = world().create("cook").add<Errands>();
    Errands& mate = world().create("mate").add<Errands>();
};

TEST_F(TaskTest, StartsAtOnceAndWaitsOnTheRightClock) {
    const Task task = mate.after({cook.inTurn()}, "all");
    EXPECT_EQ(heard, "now ");
    engine().runFrame(0.1);
    engine().runFrame(1);  // A stall: one second of real time, a third of game time.
    EXPECT_EQ(heard, "now real ");
    // The stall gave about 0.33 s of game time, short of the 0.5 s awaited; the last frame brings
    // it to about 0.53. A full second counted at the stall would have finished it too early.
    engine().runFrame(1);
    EXPECT_TRUE(task.active());
    engine().runFrame(0.2);
    EXPECT_EQ(heard, "now real game all ");
    EXPECT_FALSE(task.active());
}

TEST_F(TaskTest, AGroupWaitsForEveryTaskBeforeItsErrorTravels) {
    mate.catching(
        cook.after({cook.say("burnt!", 0), cook.say("soup", 500), cook.say("spilt!", 100)}, "served"));
    wait(0.3);
    EXPECT_EQ(heard, "");
    wait(0.3);
    EXPECT_EQ(heard, "soup caught burnt!");
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("spilt!"), Not(HasSubstr("burnt!"))));
}

TEST_F(TaskTest, AnErrorThatNobodyAwaitsIsLoggedOnceWithItsOwner) {
    cook.say("dropped!", 0);
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("dropped!"), HasSubstr("cook")));
    // Keeping the handle is not awaiting, so this error is logged as well.
    cook.own = cook.say("kept!", 10);
    runFrames(2);
    EXPECT_THAT(takeErrors(), HasSubstr("kept!"));
    cook.own = {};
}

TEST_F(TaskTest, EndsWithItsOwnerAndTellsThoseWhoWait) {
    const Task doomed = cook.holding();
    const Task waiting = mate.after({doomed}, "never");
    mate.catching(waiting);
    // The guard in holding() must still be able to read its owner's name here, and the waiting
    // task gets an error instead of waiting forever.
    cook.object().destroy();
    runFrames(2);
    EXPECT_THAT(heard, ::testing::StartsWith("cook let go caught"));
    EXPECT_TRUE(wasLogged("ends early"));

    heard.clear();
    mate.holding();
    restartEngine();
    EXPECT_EQ(heard, "mate let go ");
}

TEST_F(TaskTest, CancellingAndHiding) {
    cook.holding().cancel();
    EXPECT_EQ(heard, "cook let go ");
    cook.own = cook.cancellingItself();
    mate.say("bound", 200).whileShown();
    mate.say("free", 200);
    mate.object().hide();
    // Showing the object again does not bring "bound" back; "again" started after that and runs to
    // its end.
    mate.object().show();
    mate.say("again", 200).whileShown();
    wait(0.5);
    EXPECT_EQ(heard, "cook let go went on free again ");
}

Task download(Entity&, std::string url) {
    const HttpReply reply = co_await fetch({url});
    heard += reply.ok() ? "fetched " : "refused ";
}

TEST_F(TaskTest, AReplyReachesOnlyATaskThatIsStillThere) {
    download(cook, "file:///nothing");
    download(mate, "file:///nothing").cancel();
    // The reply never arrives within the call itself, which leaves time to cancel the second
    // download.
    EXPECT_EQ(heard, "");
    runFrames();
    EXPECT_EQ(heard, "refused ");
}

}  // namespace
}  // namespace sb
