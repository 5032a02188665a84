/*
 * Turns a folder of assets into a resource tree, and does nothing if neither the inputs nor the
 * tree have changed since the last good bake. bakeAll locks the output folder, compares its stamp
 * with the present state, and otherwise runs a Bake. That works in two rounds: reading the sources
 * yields the jobs, and then the jobs run. Problems are gathered in the shared workshop rather than
 * ending the bake, and the stamp is filled in only if there were none.
 */
#include "bake/bake.h"

#include <cstdio>

#include <sys/file.h>

#include "bake/pictures/pictures.h"
#include "bake/sound/sounds.h"
#include "bake/templates.h"
#include "bake/text/fonts.h"
#include "bake/text/text_tables.h"
#include "engine/base/owned.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

enum class Kind { ignored, sheet, templateFile, textTables, text, music, effects, unknown };

Kind kindOf(const Source& source) {
    // The dot in front lets a bare "text.yaml" match ".text.yaml" just as "menu.text.yaml" does.
    const std::string name = "." + source.path.filename().string();
    if (name.ends_with(".svg")) return source.file.starts_with("props/") ? Kind::ignored : Kind::sheet;
    if (name.ends_with(".play") || name.ends_with(".md") || name == ".walkthrough.yaml") return Kind::ignored;
    // The longer endings are tested before plain ".yaml", which would match them too.
    if (name.ends_with(".text.yaml")) return Kind::textTables;
    if (name.ends_with(".sounds.yaml")) return Kind::effects;
    if (name.ends_with(".yaml")) return Kind::templateFile;
    if (name.ends_with(".abc")) return Kind::music;
    return name.ends_with(".txt") ? Kind::text : Kind::unknown;
}

// Path, size and time of writing tell whether a file has changed without reading it.
std::string stateOf(const Path& file) {
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

std::string stateOfInputs(const Options& options) {
    // The tool itself counts as an input, so a rebuilt one bakes again. The sources count by
    // content, so merely touching one does not.
    std::string state = stateOf("/proc/self/exe");
    for (const Path& folder : {options.assets, options.code, options.overlayOf}) {
        for (const Path& file : filesUnder(folder)) state += file.string() + digest(readFile(file));
    }
    return digest(state);
}

std::string stateOfOutputs(const Path& root) {
    std::string state;
    for (const Path& file : filesUnder(root)) {
        if (ResourceTree::owns(file.lexically_relative(root))) state += stateOf(file);
    }
    return digest(state);
}

/// One bake of one assets folder: first every source is read, which gives the jobs; then those run.
class Bake {
public:
    explicit Bake(const Options& options)
        : options_(options),
          shop_{Cache(options.cache), ResourceTree(options.out)},
          props_(propsFolders(options), shop_.problems) {}

    Outcome run() {
        std::vector<Source> sources;
        for (const Path& path : filesUnder(options_.assets)) {
            sources.push_back({path, path.lexically_relative(options_.assets).string()});
        }
        Jobs reading;
        // An overlay leaves the fonts and tables to the assets it adds to.
        if (options_.overlayOf.empty()) reading.push_back({"the texts", [&] { planTexts(sources); }});
        // The jobs refer to elements of sources, so the vector must stay as it is until runJobs
        // returns.
        for (const Source& source : sources) reading.push_back({source.path.string(), [&] { plan(source); }});
        runJobs(std::move(reading), shop_.problems);
        runJobs(std::move(jobs_), shop_.problems, [&](int done, int total) {
            // Stays quiet as long as the cache has had every result.
            if (options_.progress && shop_.cache.misses() > 0) options_.progress(done, total);
        });
        shop_.tree.finish();
        return {shop_.problems.messages(), shop_.cache.misses()};
    }

private:
    static std::vector<Path> propsFolders(const Options& options) {
        if (options.overlayOf.empty()) return {options.assets / "props"};
        return {options.assets / "props", options.overlayOf / "props"};
    }

    void plan(const Source& source) {
        switch (kindOf(source)) {
            case Kind::sheet: return add(pictureJobs(source, props_, shop_));
            case Kind::templateFile: return bakeTemplate(source, shop_.tree);
            case Kind::music: return add({musicJob(source, shop_)});
            case Kind::effects: return add(effectJobs(source, shop_));
            case Kind::text:
                shop_.tree.copy(source.path, source.file);
                return shop_.tree.list("text", source.name(), source.file, source.at(1));
            case Kind::unknown: fail("not a kind of source that the bake knows");
            // Text tables are left to planTexts, which needs them all at once.
            case Kind::textTables:
            case Kind::ignored: return;
        }
    }

    void planTexts(const std::vector<Source>& sources) {
        std::vector<Source> tables;
        // Collects every text that the fonts must cover: templates, plain texts, the C++ sources
        // and what the tables yield. Raw files go in whole, so markup and code count as well.
        std::string shown;
        for (const Source& source : sources) {
            const Kind kind = kindOf(source);
            if (kind == Kind::textTables) tables.push_back(source);
            if (kind == Kind::templateFile || kind == Kind::text) shown += readFile(source.path);
        }
        for (const Path& file : filesUnder(options_.code)) shown += readFile(file);
        shown += bakeTextTables(tables, shop_);
        add(fontJobs(shown, shop_));

        for (const char* package :
             {"fonts-noto-cjk", "fonts-dejavu-core", "musescore-general-soundfont-small"}) {
            shop_.tree.copy(Path("/usr/share/doc") / package / "copyright",
                            fmt::format("licences/{}.txt", package));
        }
    }

    void add(Jobs jobs) {
        // Reading jobs may finish side by side, and they all add to the one list.
        const std::scoped_lock lock(mutex_);
        for (Job& job : jobs) jobs_.push_back(std::move(job));
    }

    const Options& options_;
    // Must be declared before props_, whose constructor is handed shop_.problems.
    Workshop shop_;
    Props props_;
    std::mutex mutex_;
    Jobs jobs_;
};

}  // namespace

Outcome bakeAll(const Options& options) {
    if (!fs::is_directory(options.assets)) fail("there is no folder {}", options.assets.string());
    const Path stamp = options.out / stampFile;
    fs::create_directories(options.out);

    // Two builds of one checkout share the tree, so they take turns.
    const Owned<FILE, std::fclose> folder(std::fopen(options.out.c_str(), "re"));
    // The lock lasts until folder is closed on leaving the function, so it covers the comparison,
    // the bake and the new stamp. The "e" in the mode keeps child processes from inheriting it.
    if (!folder || flock(fileno(folder.get()), LOCK_EX) != 0) fail("cannot lock {}", options.out.string());

    // Guards against a mistyped output folder: without a stamp, a single file of a kind that the
    // tree owns is enough to refuse.
    if (!fs::exists(stamp)) {
        for (const Path& file : filesUnder(options.out)) {
            if (!ResourceTree::owns(file.lexically_relative(options.out))) continue;
            fail("{} holds files that no bake has made, and they would be removed", options.out.string());
        }
    }
    const std::string inputs = stateOfInputs(options);
    // A full stamp is two digests of 64 digits, inputs then outputs, so an empty one never
    // matches. The stamp's own name begins with a dot, which keeps it out of the outputs' state.
    if (fs::exists(stamp) && readFile(stamp) == inputs + stateOfOutputs(options.out)) return {};

    // Emptied before any work, so that a bake cut short is not taken for a finished one, while the
    // folder stays marked as a resource tree.
    writeFile(stamp, "");
    Outcome outcome = Bake(options).run();
    if (outcome.problems.empty()) writeFile(stamp, inputs + stateOfOutputs(options.out));
    return outcome;
}

}  // namespace sb::bake
