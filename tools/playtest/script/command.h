#pragma once

#include <string>

#include "playtest/run/session.h"

namespace sb {

/// The words that follow a command's name, without its fixed ones such as "on".
class Arguments {
public:
    Arguments() = default;
    explicit Arguments(List<std::string> words) : words_(std::move(words)) {}

    int count() const { return words_.size(); }
    const List<std::string>& words() const { return words_; }
    const std::string& text(int index) const { return words_[index]; }
    int integer(int index) const;
    float number(int index) const;
    /// Written "x,y".
    Vec2 point(int index) const;
    /// A point, or else the end of a path.
    Target target(int index) const;

private:
    List<std::string> words_;
};

/// A row of the table of script commands.
struct Command {
    enum class Kind {
        Action,   ///< Something that the player does to the game. It waits for the screen to settle first.
        Passive,  ///< Looks or waits.
        Restart,
        Header,  ///< Says how a puzzle's script is to be run.
    };

    /// As the manual has it: fixed words in lower case, the arguments in capitals, [OPTIONAL] ones and
    /// a [LIST...] last. A last argument [TIMES] repeats the command and is not passed on.
    std::string usage;
    Kind kind = Kind::Passive;
    void (*run)(Session&, const Arguments&) = nullptr;
};

const List<Command>& allCommands();

/// Adds rows to the table, from any file: `const AddCommands added{{"wait SECONDS", ...}, ...};`
struct AddCommands {
    AddCommands(std::initializer_list<Command> commands);
};

/// Waits patiently until `actual` gives what is expected, and otherwise fails with both.
void expectValue(Session& session, const std::string& what, const std::string& expected,
                 const std::function<std::string()>& actual);
/// Waits patiently for the condition, and otherwise fails with the complaint.
void expectThat(Session& session, const std::function<bool()>& condition, const std::string& complaint);

}  // namespace sb
