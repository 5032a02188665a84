/*
 * Turns the lines of a script into steps and plays them. parseLine cuts a line into words, and
 * stepsOf takes off the mark and the "until" goal before it looks for a row of the command table
 * whose usage fits the rest. Each step keeps a pointer to its row, whose function Step::run calls,
 * putting the place in front of any error. playScript runs the steps in order under supervise and
 * hands a restart back to it.
 */
#include "playtest/script/script.h"

#include <cctype>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/resources/resource_file.h"
#include "playtest/run/supervisor.h"

namespace sb {
namespace {

// A "#" starts a comment only where a word would begin, so "a#b" stays one word. Quotes likewise
// count only at the start of a word; they allow spaces, and a written \n inside them becomes a
// line break.
List<std::string> wordsOf(std::string_view line) {
    List<std::string> words;
    for (line = trimmed(line); !line.empty() && line[0] != '#'; line = trimmed(line)) {
        const bool quoted = line[0] == '"';
        const std::size_t end = quoted ? line.find('"', 1) : line.find_first_of(" \t");
        if (quoted && end == line.npos) fail("a quote is not closed");
        words.push_back(quoted ? replaced(line.substr(1, end - 1), "\\n", "\n")
                               : std::string(line.substr(0, end)));
        line = end == line.npos ? "" : line.substr(end + 1);
    }
    return words;
}

// The cast is needed because islower is undefined for a negative char.
bool isFixed(const std::string& part) {
    return std::islower(static_cast<unsigned char>(part[0]));
}

/// The arguments, if the words are a use of this command.
std::optional<List<std::string>> match(const Command& command, const List<std::string>& words) {
    List<std::string> arguments;
    int next = 0;
    for (const std::string& part : split(command.usage, ' ')) {
        // The words may run out only at an optional part: "tap door" fits "tap TARGET [TIMES]",
        // but "trace door" does not fit "trace TARGET TARGETS...", which needs a second target.
        if (next == words.size()) return part[0] == '[' ? std::optional(arguments) : std::nullopt;
        if (!isFixed(part))
            arguments.push_back(words[next]);
        else if (part != words[next])
            return std::nullopt;
        ++next;
        while (contains(part, "...") && next < words.size()) arguments.push_back(words[next++]);
    }
    // Words left over mean no match, so "open lamp under desk" fails "open TEMPLATE" and goes on
    // to the row with "under".
    return next == words.size() ? std::optional(arguments) : std::nullopt;
}

// The index plus one is the Mark, so the words must keep the order of the enum after None. A word
// that stands alone is left as the command.
Step::Mark takeMark(List<std::string>& words) {
    const int index = List<std::string>{"and", "once", "again"}.indexOf(words[0]);
    if (index < 0 || words.size() == 1) return Step::Mark::None;
    words.removeAt(0);
    return static_cast<Step::Mark>(index + 1);
}

// Declared ahead because takeGoal and stepsOf call each other.
Script stepsOf(List<std::string> words, Step step);

/// Takes "until EXPECTATION" off the end of the words.
std::shared_ptr<const Step> takeGoal(List<std::string>& words, const Step& step) {
    // "tap next until page 3" leaves "tap next" in the words and parses "expect page 3" as the
    // goal. An "until" in first place is no goal, as no command would be left before it.
    const int index = words.indexOf("until");
    if (index < 1) return nullptr;
    List<std::string> expectation{"expect"};
    for (int i = index + 1; i < words.size(); ++i) expectation.push_back(words[i]);
    while (words.size() > index) words.pop_back();
    const Script goal = stepsOf(expectation, {.place = step.place, .text = step.text});
    if (goal.size() != 1 || goal[0].mark != Step::Mark::None)
        fail("\"until\" should be followed by what is expected, such as \"until page 3\"");
    return std::make_shared<const Step>(goal[0]);
}

// The mark and the goal must come off first, because match accepts a row only if it uses up every
// word.
Script stepsOf(List<std::string> words, Step step) {
    step.mark = takeMark(words);
    step.until = takeGoal(words, step);
    // Gathers the usages that share the first word, for the complaint if none of them fits. The
    // first row that fits wins.
    std::string usages;
    for (const Command& command : allCommands()) {
        step.command = &command;
        if (!step.is(words[0])) continue;
        usages += "\n    " + command.usage;
        std::optional<List<std::string>> arguments = match(command, words);
        if (!arguments) continue;

        int times = 1;
        // As many words as the usage has parts means that the number was given: "tap door 3" has
        // three of each and becomes three equal steps, while "tap door" is one.
        if (command.usage.ends_with("[TIMES]") && words.size() == split(command.usage, ' ').size()) {
            // What is not a number becomes 0 and so fails the range check too.
            times = parseInt(arguments->back()).value_or(0);
            if (times < 1 || times > 1000) fail("cannot do that \"{}\" times", arguments->back());
            if (step.until) fail("a step with \"until\" repeats itself, and takes no number of times");
            arguments->pop_back();
        }
        step.arguments = Arguments(*arguments);
        return Script(times, step);
    }
    if (usages.empty()) fail("unknown command \"{}\"", words[0]);
    fail("this should read{}", usages);
}

}  // namespace

// The added spaces make whole words match: "settle" fits its own usage, but "pa" does not fit
// "pace calm".
bool Step::is(std::string_view name) const {
    return (command->usage + ' ').starts_with(std::string(name) + ' ');
}

List<Target> Step::targets() const {
    List<Target> found;
    int index = 0;
    for (const std::string& part : split(command->usage, ' ')) {
        if (part == "TARGET") found.push_back(arguments.target(index));
        // Fixed words do not move the index, since match leaves them out of the arguments.
        index += !isFixed(part);
    }
    return found;
}

void Step::run(Session& session) const {
    if (session.setup.verbose) fmt::print(stderr, "{}: {}\n", place, text);
    try {
        // A row without a function, such as "restart", has to be dealt with by whoever plays the
        // steps, before this is called.
        if (!command->run) fail("this command has no place here");
        if (isAction()) {
            if (!session.hurried) session.player.settle();
            // Cleared after settling, so that sounds from the end of the step before do not count
            // for this one.
            session.soundsHeard.clear();
        }
        command->run(session, arguments);
    } catch (const Error& error) {
        fail("{}: {}: {}", place, text, error.what());
    }
}

Script parseLine(std::string_view line, const std::string& place) {
    try {
        const List<std::string> words = wordsOf(line);
        return words.empty() ? Script()
                             : stepsOf(words, {.place = place, .text = std::string(trimmed(line))});
    } catch (const Error& error) {
        fail("{}: {}", place, error.what());
    }
}

Script readScript(const std::string& path) {
    const std::optional<std::string> text = readResourceFile(path);
    if (!text) fail("cannot read {}", path);
    Script script;
    int number = 0;
    for (const std::string& line : split(*text, '\n')) {
        // The number goes up for blank and comment lines too, so it agrees with the file.
        for (const Step& step : parseLine(line, fmt::format("{}:{}", path, ++number))) {
            if (step.until) fail("{}: only a walkthrough's page can say \"until\"", step.place);
            script.push_back(step);
        }
    }
    return script;
}

bool playScript(const std::string& path, const Setup& setup) {
    // Read in full before anything is played, so a bad line near the end fails at once.
    const Script script = readScript(path);
    const Shared<int> next;
    return supervise(std::filesystem::path(path).stem(), setup, [&](Session& session) {
        session.player.settle();
        while (*next < script.size()) {
            // The position lives outside the function and moves on before the step is looked at,
            // so a call after a restart goes on with the step behind it instead of meeting the
            // same restart again.
            const Step& step = script[(*next)++];
            if (step.command->kind == Command::Kind::Restart) return Outcome::Restart;
            step.run(session);
        }
        session.player.settle();
        return Outcome::Finished;
    });
}

}  // namespace sb
