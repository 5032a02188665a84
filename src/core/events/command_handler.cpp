/*
 * Decides when a command starts and follows it to its end. ExecuteCommand swaps in a replacement
 * if the title has one, then starts the job at once, queues it or leaves it to a waiting task.
 * Each start goes through traced, whose run logs the job and calls back when it ends; for a queued
 * job that callback removes it and starts the next. The recorded titles give logged errors their
 * trace.
 */
#include "core/events/command_handler.h"

#include <algorithm>

#include "core/events/messages.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"

namespace sb {
namespace {

// Looks for the first time in the next frame, even if the condition holds already. Condition and
// action are taken by value because the coroutine outlives the call that starts it.
Task atFirstFrameWhen(Entity& /*owner*/, std::function<bool()> condition, std::function<void()> action) {
    do {
        co_await nextFrame();
    } while (!condition());
    action();
}

void announceCompletion(const std::string& title) {
    messages<CommandHandler::CommandCompleteMessage>()({title});
}

}  // namespace

CommandHandler::CommandHandler() : listener([this](const log::Entry& entry) { HandleException(entry); }) {}

// The order matters: cancelling a run calls startNext, which would start the next job and add to
// runs during the loop if the queues were not suspended first.
CommandHandler::~CommandHandler() {
    if (waiter) waiter->destroyNow();
    for (CommandQueueProperty& queue : ActionQueueDic) queue.Suspend = true;
    for (const CommandRun& run : runs) run.cancel();
}

void CommandHandler::ExecuteCommand(Command command, int executeType, const std::string& CommandTitle,
                                    int QueueLine) {
    const auto replacement = ReplaceCommandDic.find(CommandTitle);
    // Looked up when the command is handed in, so jobs already queued keep the command they had.
    if (replacement != ReplaceCommandDic.end()) command = replacement->second;
    Job job{std::move(command), CommandTitle, executeType == FreeAction ? 0 : QueueLine};

    if (executeType == WaitForAllActionDone) {
        startWhenIdle(std::move(job));
    } else if (executeType == FreeAction) {
        CreateQueue(job.line);
        startCommand(job.command, traced(job));
    } else {
        enqueue(std::move(job), executeType);
    }
}

void CommandHandler::ExecuteCommandInFreeQueue(Command command, int executeType,
                                               const std::string& CommandTitle) {
    std::optional<int> line;
    for (const CommandQueueProperty& queue : ActionQueueDic) {
        if (queue.ActionQueue.empty() && !queue.Suspend) {
            line = queue.line;
            break;
        }
        line = std::max(line.value_or(queue.line), queue.line + 1);
    }
    ExecuteCommand(std::move(command), executeType, CommandTitle, line.value_or(0));
}

void CommandHandler::AddReplacementCommand(const std::string& ID, Command command) {
    Command& stored = ReplaceCommandDic[ID];
    stored = stored ? zipCommands(stored, std::move(command)) : std::move(command);
}

void CommandHandler::Resume(int QueueLine) {
    CommandQueueProperty& queue = queueOf(QueueLine);
    queue.Suspend = false;
    startNext(queue);
}

// Creates the queue on first mention. The list never moves its elements, which startNext relies on
// when its callback keeps a reference to the queue.
CommandHandler::CommandQueueProperty& CommandHandler::queueOf(int line) {
    const auto found = std::ranges::find(ActionQueueDic, line, &CommandQueueProperty::line);
    return found != ActionQueueDic.end() ? *found : ActionQueueDic.emplace_back(CommandQueueProperty{line});
}

void CommandHandler::enqueue(Job job, int executeType) {
    CommandQueueProperty& queue = queueOf(job.line);
    List<Job>& jobs = queue.ActionQueue;
    // DontExecuteWhenActionExist with a job present matches no branch, so the new job is dropped.
    if (executeType == AddToQueue || (executeType == DontExecuteWhenActionExist && jobs.empty())) {
        jobs.push_back(std::move(job));
    } else if (executeType == AddToQueueAsFirst) {
        // Position 0 belongs to the running job, which the end of its run removes by that
        // position.
        jobs.insertAt(jobs.empty() ? 0 : 1, std::move(job));
    } else if (executeType == CancelCurrentAndAddToQueueAsFirst) {
        // Keeps the cancelled run's callback from starting the job behind it before the new one is
        // in front. The run is copied because that callback resets queue.running.
        queue.Suspend = true;
        if (const auto running = queue.running) running->cancel();
        jobs.insertAt(0, std::move(job));
        queue.Suspend = false;
    }
    startNext(queue);
}

void CommandHandler::startNext(CommandQueueProperty& queue) {
    if (queue.Suspend || queue.running || queue.ActionQueue.empty()) return;
    // A copy, since the callback can remove the front job while its command is still executing.
    const Job job = queue.ActionQueue.front();
    const CommandRun run = traced(job, [this, &queue, title = job.title](bool completed) {
        queue.running.reset();
        queue.ActionQueue.removeAt(0);
        startNext(queue);
        if (completed) announceCompletion(title);
    });
    // Must be set before the command starts: one that completes at once resets it in the callback,
    // and setting it afterwards would leave an ended run blocking the queue.
    queue.running = run;
    startCommand(job.command, run);
}

void CommandHandler::startWhenIdle(Job job) {
    if (!waiter) {
        waiter = world().create("CommandHandler");
        waiter->keepAcrossScenes();
    }
    // Jobs in a suspended queue count as well, so they hold the wait until they have run. Free and
    // waiting commands do not count.
    const auto idle = [this] {
        return std::ranges::all_of(ActionQueueDic,
                                   [](const auto& queue) { return queue.ActionQueue.empty(); });
    };
    atFirstFrameWhen(*waiter, idle, [this, job = std::move(job)] {
        startCommand(job.command, traced(job));
        announceCompletion(job.title);
    });
}

CommandRun CommandHandler::traced(const Job& job, std::function<void(bool)> ended) {
    log::warning("{}Start -> QueueLine: {}", job.title, job.line);
    CommandStack.push_back(job.title);
    if (!ended) ended = [](bool) {};
    const auto complete = [ended, title = job.title] {
        log::warning("{}End", title);
        ended(true);
    };
    const auto fail = [this, ended](const std::string& error) {
        OnError(error, true);
        ended(false);
    };
    // Drops ended runs, so the list holds little more than what the destructor has to cancel.
    runs.removeIf([](const CommandRun& run) { return run.ended(); });
    return runs.emplace_back(
        CommandObserver{.complete = complete, .fail = fail, .cancelled = [ended] { ended(false); }});
}

std::string CommandHandler::GetRecentCommandMessage(int count) const {
    // A count of 5 with two known titles gives 2, and a negative count gives none. After A, B and
    // C, a count of 2 reads "C <- B".
    const int known = std::clamp(count, 0, CommandStack.size());
    return join({CommandStack.rbegin(), CommandStack.rbegin() + known}, " <- ");
}

void CommandHandler::OnError(const std::string& Message, bool FromCommand) const {
    log::info("{}ActionTrace:{}\n{}", FromCommand ? "" : "Exception occurs out of Command.\n",
              GetRecentCommandMessage(5), Message);
}

void CommandHandler::HandleException(const log::Entry& entry) const {
    // OnError writes at info level, below this threshold, so its own entry does not lead back
    // here.
    if (entry.level >= log::Level::Error) OnError(entry.message + entry.where, false);
}

}  // namespace sb
