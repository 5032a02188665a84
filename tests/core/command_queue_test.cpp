/*
 * Exercises CommandHandler, which runs commands in numbered queues and sends a message when one
 * completes. Test commands do nothing but record their start and keep their CommandRun, and a test
 * ends them by hand through complete(). The order of letters in the story therefore shows how
 * starts and completions interleave.
 */
#include "core/events/command_handler.h"
#include "core/events/messages.h"
#include "support/game_test.h"

namespace sb {
namespace {

using enum CommandHandler::ExecuteType;

/// In `story`, "a" is the start of command a, and "(a)" the message that it has completed.
class CommandQueue : public GameTest {
protected:
    CommandQueue() {
        const auto note = [this](const CommandHandler::CommandCompleteMessage& message) {
            story += "(" + message.CommandTitle + ")";
        };
        messages<CommandHandler::CommandCompleteMessage>().add({&world().stage(), note});
    }

    // The run is kept under the command's name, and a later run of the same name replaces it. The
    // command stays unfinished until the test ends it.
    Command command(const std::string& name) {
        return [=, this](const CommandRun& run) {
            story += name;
            runs.insert_or_assign(name, run);
        };
    }
    void enter(const std::string& name, int how, int line = 0) {
        handler->ExecuteCommand(command(name), how, name, line);
    }
    // Ends the commands in the order of the letters. A name that has not started is missing from
    // the map, and at() then throws, so the test fails.
    void complete(const std::string& names) {
        for (const char name : names) runs.at({name}).complete();
    }

    std::string story;
    std::map<std::string, CommandRun> runs;
    // Optional, so that a test can destroy the handler while commands are still running.
    std::optional<CommandHandler> handler{std::in_place};
};

TEST_F(CommandQueue, EachWayOfEnteringFindsItsPlace) {
    // Each case finds a running and b waiting when n enters. The next command starts before the
    // completion of the last is announced, hence "b(a)". Cancelling starts n at once and leaves a
    // unannounced; a free action runs beside a and is not announced either. The unknown value 99
    // drops n, as the first way does.
    const std::tuple<int, const char*, const char*> cases[] = {
        {DontExecuteWhenActionExist, "ab", "ab(a)(b)"},
        {AddToQueue, "abn", "ab(a)n(b)(n)"},
        {AddToQueueAsFirst, "anb", "an(a)b(n)(b)"},
        {CancelCurrentAndAddToQueueAsFirst, "anb", "anb(n)(b)"},
        {FreeAction, "nab", "anb(a)(b)"},
        {99, "ab", "ab(a)(b)"},
    };
    for (const auto& [how, completions, expected] : cases) {
        story.clear();
        // This way starts a command only in an idle queue, so it also proves that the case before
        // left nothing running.
        enter("a", DontExecuteWhenActionExist);
        enter("b", AddToQueue);
        enter("n", how);
        complete(completions);
        EXPECT_EQ(story, expected) << how;
    }
}

TEST_F(CommandQueue, SuspendingHoldsBackOnlyWhatHasNotStarted) {
    enter("a", AddToQueue);
    enter("b", AddToQueue);
    handler->Suspend(0);
    // Resuming while a still runs must not start b beside it.
    handler->Resume(0);
    handler->Suspend(0);
    complete("a");
    EXPECT_EQ(story, "a(a)");
    // Replacing the current command starts n in spite of the suspension and ends it: b follows as
    // soon as n is complete.
    enter("n", CancelCurrentAndAddToQueueAsFirst);
    complete("n");
    EXPECT_EQ(story, "a(a)nb(n)");
}

TEST_F(CommandQueue, ACommandCanWaitForAllQueues) {
    enter("a", AddToQueue, 4);
    enter("w", WaitForAllActionDone);
    runFrames(3);
    // The waiting command starts on a later frame, not within this call. It then completes without
    // any help from the test.
    complete("a");
    EXPECT_EQ(story, "a(a)");
    runFrames(3);
    EXPECT_EQ(story, "a(a)w(w)");
}

TEST_F(CommandQueue, AFreeQueueIsTheFirstIdleOneOrANewOne) {
    const auto enterFreely = [this](const char* name) {
        handler->ExecuteCommandInFreeQueue(command(name), AddToQueue, name);
    };
    enterFreely("a");
    handler->Suspend(5);
    handler->Suspend(2);
    // Queue 0 is busy, and the suspended queues 2 and 5 do not count as free, so b gets a new one
    // numbered one above the highest, 6. Once a is complete, c finds queue 0 idle.
    enterFreely("b");
    complete("a");
    enterFreely("c");
    for (const char* line : {"aStart -> QueueLine: 0", "bStart -> QueueLine: 6", "cStart -> QueueLine: 0"}) {
        EXPECT_TRUE(wasLogged(line)) << line;
    }
}

TEST_F(CommandQueue, TwoReplacementsRunTogetherUntilOneHasEndedWithItsStepsPaired) {
    handler->AddReplacementCommand("a", command("x"));
    handler->AddReplacementCommand("a", command("y"));
    enter("a", AddToQueue);
    runs.at("x").step();
    complete("x");
    EXPECT_EQ(story, "xy");
    // x completed after one step while y had taken none, so the command stayed open. This step
    // draws y level, which ends y and announces a, although y was not completed itself.
    runs.at("y").step();
    EXPECT_TRUE(runs.at("y").ended());
    handler->DropReplacementCommand("a");
    enter("a", AddToQueue);
    EXPECT_EQ(story, "xy(a)a");
}

TEST_F(CommandQueue, FailuresAreTracedForAsLongAsTheHandlerLives) {
    enter("a", AddToQueue);
    handler->ExecuteCommand([](const CommandRun&) { fail("jammed"); }, AddToQueue, "b", 0);
    enter("c", AddToQueue);
    enter("d", AddToQueue);
    enter("w", WaitForAllActionDone);
    // Lets b start and fail at once. The queue moves on to c, and the failed command gets no
    // completion message.
    complete("a");
    EXPECT_TRUE(wasLogged("ActionTrace:b <- a\njammed"));
    log::error("leak");
    EXPECT_TRUE(wasLogged("Exception occurs out of Command.\nActionTrace:c <- b <- a\nleak"));

    // From here on c may still complete, but neither d nor w may start, and errors are logged
    // without a trace.
    handler.reset();
    complete("c");
    runFrames(2);
    log::error("fire");
    EXPECT_FALSE(wasLogged("a\nfire"));
    EXPECT_EQ(story, "ac(a)");
    takeErrors();
}

}  // namespace
}  // namespace sb
