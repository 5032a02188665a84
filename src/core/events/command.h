#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sb {

/// Hears how one run of a command goes. Any of the four may be left empty.
struct CommandObserver {
    std::function<void()> step;
    std::function<void()> complete;
    std::function<void(const std::string& error)> fail;
    std::function<void()> cancelled;
};

/// One run of a command. It ends once: whatever is reported after that is ignored.
class CommandRun {
public:
    explicit CommandRun(CommandObserver observer = {});

    void step() const;
    void complete() const;
    void fail(const std::string& error) const;
    void cancel() const;
    /// How the command lets go of its work when the run ends, however it ends.
    void onEnd(std::function<void()> release) const;
    bool ended() const { return state_->ended; }

private:
    struct State {
        CommandObserver observer;
        std::function<void()> release;
        bool ended = false;
    };

    /// Gives the observer to tell, or an empty one if the run had ended before.
    CommandObserver end() const;

    std::shared_ptr<State> state_;
};

/// An action that takes time. It does nothing until it is given a run, and reports to that run.
using Command = std::function<void(CommandRun)>;

/// An error that the command throws fails the run.
void startCommand(const Command& command, const CommandRun& run);

/// Runs both and pairs their steps. It ends when one of them has ended with no unpaired step left.
Command zipCommands(Command first, Command second);

}  // namespace sb
