/*
 * Collects the rows that AddCommands objects bring from several files into one table, and turns a
 * command's words into numbers, points and targets. A word that does not fit is an error that
 * quotes it. The expectations are built on two waits that fail only once the player's patience has
 * run out.
 */
#include "playtest/script/command.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb {
namespace {

// Created on first use, so it exists for whichever file's static AddCommands happens to be
// constructed first.
List<Command>& table() {
    static List<Command> commands;
    return commands;
}

std::optional<Vec2> parsePoint(const std::string& word) {
    const List<std::string> parts = split(word, ',');
    if (parts.size() != 2 || !parseFloat(parts[0]) || !parseFloat(parts[1])) return std::nullopt;
    return Vec2{*parseFloat(parts[0]), *parseFloat(parts[1])};
}

}  // namespace

int Arguments::integer(int index) const {
    return toInt(text(index));
}

float Arguments::number(int index) const {
    const std::optional<float> value = parseFloat(text(index));
    if (!value || *value < 0) fail("\"{}\" is not a number from 0 up", text(index));
    return *value;
}

Vec2 Arguments::point(int index) const {
    const std::optional<Vec2> value = parsePoint(text(index));
    if (!value) fail("\"{}\" is not a point such as 120,-40", text(index));
    return *value;
}

// The point is tried first: "120,-40" is a place on the screen, while a word that is not two
// numbers round one comma is taken as a path.
Target Arguments::target(int index) const {
    const std::optional<Vec2> value = parsePoint(text(index));
    return value ? Target(*value) : Target(text(index));
}

const List<Command>& allCommands() {
    return table();
}

AddCommands::AddCommands(std::initializer_list<Command> commands) {
    for (const Command& command : commands) table().push_back(command);
}

void expectValue(Session& session, const std::string& what, const std::string& expected,
                 const std::function<std::string()>& actual) {
    // The value is read again for the complaint, which therefore shows what it was after the wait.
    if (!session.player.waitUntil([&] { return actual() == expected; })) {
        fail("{} is \"{}\", not \"{}\"", what, actual(), expected);
    }
}

void expectThat(Session& session, const std::function<bool()>& condition, const std::string& complaint) {
    if (!session.player.waitUntil(condition)) throw Error(complaint);
}

}  // namespace sb
