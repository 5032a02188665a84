/*
 * The command line of the bake: it either previews one sheet or bakes a whole assets folder. Both
 * ways return a list of problems, and main turns an exception into such a list too, so there is
 * one place that prints errors and picks the exit code.
 */
#include <chrono>
#include <map>

#include "bake/bake.h"
#include "bake/pictures/pictures.h"

namespace sb::bake {
namespace {

constexpr const char* usage =
    "usage: bake --assets DIR --out DIR --cache DIR [--code DIR] [--overlay-of DIR]\n"
    "       bake --preview SHEET.svg OUT.png";

/// Those of the assets folder that the sheet lies in, or else of the working directory's.
Path propsFor(const Path& sheet) {
    // Climbs until the root. For /a/assets/x/s.svg it tries /a/assets/x/assets/props, then
    // /a/assets/assets/props, and finds /a/assets/props third.
    for (Path up = std::filesystem::absolute(sheet); up.has_relative_path(); up = up.parent_path()) {
        if (std::filesystem::is_directory(up.parent_path() / "assets/props"))
            return up.parent_path() / "assets/props";
    }
    return "assets/props";
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    // Points into options, so the loop below fills the fields directly.
    const std::map<std::string, Path*> folders{{"--assets", &options.assets},
                                               {"--out", &options.out},
                                               {"--cache", &options.cache},
                                               {"--code", &options.code},
                                               {"--overlay-of", &options.overlayOf}};
    for (size_t i = 0; i < arguments.size(); i += 2) {
        // Arguments come in pairs; an unknown flag, or a last one without its value, ends in the
        // usage text.
        if (!folders.contains(arguments[i]) || i + 1 == arguments.size()) fail("{}", usage);
        *folders.at(arguments[i]) = arguments[i + 1];
    }
    // The code and overlay folders may stay empty.
    if (options.assets.empty() || options.out.empty() || options.cache.empty()) fail("{}", usage);
    return options;
}

void showProgress(int done, int total) {
    using Clock = std::chrono::steady_clock;
    // Set on the first call, so a bake that is over within two seconds of it prints nothing, and a
    // longer one at most a line every two seconds.
    static Clock::time_point shown = Clock::now();
    if (Clock::now() - shown < std::chrono::seconds(2)) return;
    shown = Clock::now();
    fmt::print(stderr, "Baking: {} of {}\n", done, total);
}

std::vector<std::string> run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "--preview") {
        return preview(arguments[1], propsFor(arguments[1]), arguments[2]);
    }
    Options options = parseOptions(arguments);
    options.progress = showProgress;
    return bakeAll(options).problems;
}

}  // namespace
}  // namespace sb::bake

int main(int argc, char** argv) {
    std::vector<std::string> problems;
    try {
        // Skips argv[0], the program's own name.
        problems = sb::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        problems = {error.what()};
    }
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    return problems.empty() ? 0 : 1;
}
