/*
 * Finds puzzle scripts under the assets and reads them into PuzzleScript records. The header
 * commands registered here carry no action of their own: read hands their lines to applyHeader,
 * which fills in the fields, and keeps the other lines in order as steps. The names that
 * puzzleScriptNames returns are those that read accepts.
 */
#include "playtest/puzzles/puzzle_script.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace sb {
namespace {

using enum Command::Kind;

const AddCommands added{
    {"template NAME", Header},  {"with YAML", Header},        {"level N", Header},
    {"items ITEMS...", Header}, {"completion PATH", Header},  {"random", Header},
    {"restarts", Header},       {"restarts settled", Header}, {"viewer ITEM", Header},
    {"view TEMPLATE", Header},
};

void applyHeader(const Step& line, PuzzleScript& script) {
    const Arguments& given = line.arguments;
    if (line.is("template")) script.templateName = given.text(0);
    if (line.is("with")) script.parameters = given.text(0);
    if (line.is("viewer")) script.viewerOf = given.text(0);
    if (line.is("view")) script.inView = given.text(0);
    if (line.is("level")) script.level = given.integer(0);
    if (line.is("completion")) script.completion = given.text(0);
    if (line.is("random")) script.random = true;
    // A "restarts settled" line passes this test as well, and asks for settled restarts alone; a
    // plain "restarts" asks for both kinds.
    if (line.is("restarts")) {
        script.restartsSettled = true;
        script.restartsAtOnce = !line.is("restarts settled");
    }
    if (line.is("items")) {
        for (const std::string& word : given.words()) {
            // "key:2" gives two uses of "key", and "key" alone gives one.
            const List<std::string> parts = split(word, ':');
            script.items.push_back({parts[0], parts.size() > 1 ? toInt(parts[1]) : 1});
        }
    }
}

}  // namespace

PuzzleScript PuzzleScript::read(const Setup& setup, const std::string& name) {
    // Without a "template" line, the script's own name is also the name of its template.
    PuzzleScript script{.name = name, .templateName = name};
    for (const Step& step : readScript(fmt::format("{}/{}.play", setup.assetsFolder, name))) {
        try {
            if (step.command->kind == Header) {
                applyHeader(step, script);
            } else {
                script.steps.push_back(step);
            }
        } catch (const Error& error) {
            // Adds the place in the file to errors such as a number that cannot be read.
            fail("{}: {}", step.place, error.what());
        }
    }
    return script;
}

List<std::string> puzzleScriptNames(const Setup& setup) {
    namespace fs = std::filesystem;
    List<std::string> names;
    std::error_code noFolder;
    // Thanks to the error code, a missing folder gives an empty list and not an exception.
    for (fs::path path : fs::recursive_directory_iterator(setup.assetsFolder + "/puzzles", noFolder)) {
        if (path.extension() != ".play") continue;
        // With the assets in "assets", "assets/puzzles/box.play" becomes "puzzles/box".
        names.push_back(path.replace_extension().lexically_relative(setup.assetsFolder));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace sb
