#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "playtest/script/command.h"

namespace sb {

/// One command with its arguments. A line that repeats gives several.
struct Step {
    /// A word in front of the command, for runs in which the game is stopped between steps.
    enum class Mark {
        None,
        And,    ///< No restart comes between the step before and this one.
        Once,   ///< Its effect is saved, so it is not done again after a kill.
        Again,  ///< Its effect is not saved, so it is.
    };

    const Command* command = nullptr;
    Arguments arguments;
    Mark mark = Mark::None;
    /// Written "... until page 31": an expectation without its "expect". In a walkthrough the step, with
    /// those that it joins by "and", is played only while this does not hold, in any run.
    std::shared_ptr<const Step> until;
    std::string place;  ///< "file:line".
    std::string text;

    bool is(std::string_view name) const;
    bool isAction() const { return command->kind == Command::Kind::Action; }
    /// The arguments that the command's usage calls TARGET.
    List<Target> targets() const;
    /// A failure is an `Error` that begins with the place.
    void run(Session& session) const;
};

using Script = List<Step>;

/// An unknown command or a wrong number of words is an `Error` with the place.
Script parseLine(std::string_view line, const std::string& place);
Script readScript(const std::string& path);

/// Plays a script from the title screen on, and says whether it passed.
bool playScript(const std::string& path, const Setup& setup);

}  // namespace sb
