#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "core/events/command.h"
#include "engine/base/list.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace sb {

/// Runs commands one after another in numbered queues, and adds the titles of the latest ones to every
/// logged error. What is still running ends with it.
class CommandHandler {
public:
    enum ExecuteType {
        DontExecuteWhenActionExist,
        AddToQueue,
        AddToQueueAsFirst,  ///< Right behind the running command.
        CancelCurrentAndAddToQueueAsFirst,
        FreeAction,            ///< At once, outside the queues.
        WaitForAllActionDone,  ///< Outside the queues, in the first frame that finds them all empty.
    };

    /// Published through `messages`.
    struct CommandCompleteMessage {
        std::string CommandTitle;
    };

    CommandHandler();
    ~CommandHandler();

    void ExecuteCommand(Command command, int executeType, const std::string& CommandTitle, int QueueLine);
    /// In the first queue that is empty and not suspended, or else in a new one.
    void ExecuteCommandInFreeQueue(Command command, int executeType, const std::string& CommandTitle);

    /// Runs in place of the commands of that title. A second one is zipped with the first.
    void AddReplacementCommand(const std::string& ID, Command command);
    void DropReplacementCommand(const std::string& ID) { ReplaceCommandDic.erase(ID); }

    void CreateQueue(int QueueLine) { queueOf(QueueLine); }
    /// Nothing more starts; the running command runs on.
    void Suspend(int QueueLine) { queueOf(QueueLine).Suspend = true; }
    void Resume(int QueueLine);

    /// The titles of the last commands started, the latest first.
    std::string GetRecentCommandMessage(int count) const;
    void OnError(const std::string& Message, bool FromCommand) const;

private:
    struct Job {
        Command command;
        std::string title;
        int line = 0;
    };
    struct CommandQueueProperty {
        int line = 0;
        List<Job> ActionQueue;  ///< The first is running, or the next to start.
        bool Suspend = false;
        std::optional<CommandRun> running;
    };

    CommandQueueProperty& queueOf(int line);
    void enqueue(Job job, int executeType);
    void startNext(CommandQueueProperty& queue);
    void startWhenIdle(Job job);
    /// A run that logs how the job goes, and then says whether it completed.
    CommandRun traced(const Job& job, std::function<void(bool completed)> ended = {});
    void HandleException(const log::Entry& entry) const;

    std::list<CommandQueueProperty> ActionQueueDic;  ///< In order of creation.
    List<std::string> CommandStack;
    std::map<std::string, Command> ReplaceCommandDic;
    List<CommandRun> runs;
    Handle<Object> waiter;  ///< Owns the waits for empty queues.
    log::Listener listener;
};

}  // namespace sb
