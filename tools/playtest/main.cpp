/*
 * Runs the playtest tool from its command line. `Order` reads all the words first, turning task
 * options into functions in a list and the rest into fields of one shared setup and run. Then it
 * checks that the options fit together, and `carryOut` runs the tasks in the order given. Since
 * the tasks look at the shared fields when they run, an option counts wherever it stands on the
 * line. An exception from either half ends the program with a message and exit code 1, the same
 * code as a failed task.
 */
#include <filesystem>

#include "app/start_up.h"
#include "bake/bake.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "playtest/check/content_check.h"
#include "playtest/levels/hint_pictures.h"
#include "playtest/levels/level_runs.h"
#include "playtest/levels/story_run.h"
#include "playtest/levels/walkthrough.h"
#include "playtest/puzzles/puzzle_runs.h"
#include "playtest/run/supervisor.h"
#include "playtest/screens/screen_runs.h"
#include "playtest/script/script.h"

namespace sb {
namespace {

constexpr const char* usage = R"(Usage: playtest TASK... [options]        The manual is docs/playtest.md.

  --script FILE        play a script from the title screen on
  --puzzles [NAME...]  win every puzzle, or those whose path holds one of the names
  --level N            play a level's walkthrough, also with:
      --resume           a new process after every page
      --shuffle SEED     the pages in a random order
      --kill SEED        kills at random frames and inside commits
      --monkey TAPS      random taps in its place
  --levels [N...]      all of those, for every level or for these
  --story              play all levels in one run from a new save, also with --resume, --shuffle or --kill
  --screens TAPS       random taps on the title screen, the office and every panel
  --hints [N...]       make the hint pictures that are out of date, or these levels'
  --check              report every fault in the content
  --classes [NAME]     list the component classes, or say what scene data may do with one
  --commands           list the script commands

  --shots [DIR]        also photograph puzzles and pages (default: shots, beside this tool)
  --size WxH           the screenshots' size
  --lang en|zh|ja      the system's language
  --seed N             the game's chance
  --data-dir DIR       keep the saves there, not in a temporary folder
  --resources DIR      lay these baked resources over the game's
  --assets DIR         read puzzle scripts and walkthroughs from there
  --verbose            show every step and all that the game logs
  -j N                 runs of --levels and --puzzles at a time (default: the cores this may use)
)";

// Always true, so that a task that only prints can return this call as its result.
bool print(std::string_view text) {
    fmt::print("{}", text);
    return true;
}

bool listClasses() {
    return print(join(ComponentType::names(), "\n") + '\n');
}

bool describeClass(const std::string& name) {
    const ComponentType* type = ComponentType::named(name);
    if (!type) fail("no component class is named \"{}\"; --classes lists them", name);
    return print(type->sheet());
}

bool listCommands() {
    for (const Command& command : allCommands()) print(command.usage + '\n');
    return true;
}

/// The resources lie in the project's build folder, perhaps behind a link.
std::string assetsBehind(const std::string& resourceRoot) {
    // The link is resolved before the two steps up, which would otherwise start from the folder
    // that holds the link. If `resources` leads to /p/build/resources, this gives /p/assets,
    // written relative to the working folder where that is possible.
    return std::filesystem::proximate(std::filesystem::weakly_canonical(resourceRoot) / "../../assets");
}

/// Refuses a tree that a failed or unfinished bake left: part of it may be older than its sources, and a run
/// would pass or fail on what is no longer there.
void refuseHalfBaked(const std::string& resourceRoot) {
    const std::filesystem::path stamp = std::filesystem::path(resourceRoot) / bake::stampFile;
    std::error_code unreadable;
    // A stamp that is missing or cannot be read gives the largest number rather than 0, so only a
    // stamp that is there and empty is refused.
    if (std::filesystem::file_size(stamp, unreadable) != 0) return;
    fail("error: the last bake of {} failed or has not ended; build the target resources", resourceRoot);
}

/// What the command line asks for.
class Order {
public:
    // The defaults come first so that options can replace them; the assets folder is worked out
    // from the first root, before `--resources` can add more.
    explicit Order(CommandLine line) : line_(std::move(line)) {
        setup_.resourceRoots = {besideExecutable("resources")};
        setup_.assetsFolder = assetsBehind(setup_.resourceRoots[0]);
        setup_.shotsFolder = besideExecutable("shots");
        setup_.runsAtATime = usableCores();
        while (!line_.atEnd()) {
            // Each of the three takes one option together with its values and says whether it did;
            // what none of them knows is rejected.
            if (!takeTask() && !takeLevelOption() && !takeOption()) line_.rejectNext();
        }
        if (tasks_.empty()) fail("nothing to do; --help lists the tasks");
        for (const std::string& root : setup_.resourceRoots) refuseHalfBaked(root);

        // These checks wait for the whole line, since `--resume` may stand before `--level`.
        // `--story --kill 7` passes without a level, but `--story --monkey 50` does not, as random
        // taps need a level to be named.
        const bool variesOrder = run_.resume || run_.shuffleSeed || run_.killSeed;
        const bool wholeStory = !run_.monkeyTaps && story_;
        if ((variesOrder || run_.monkeyTaps) && !run_.level && !wholeStory) fail("that option needs --level");
        if (variesOrder && run_.monkeyTaps) fail("--monkey goes with no other kind of run");
    }

    bool carryOut() const {
        bool passed = true;
        // `&=` does not stop at a false, so the later tasks still run after one has failed; an
        // exception does end them.
        for (const auto& task : tasks_) passed &= task();
        return passed;
    }

private:
    // Values such as names and numbers are taken from the line here, while it is being read. The
    // functions hold `this` and see `setup_` and `run_` as they are once all is read, so the
    // `Order` must stay where it is until they have run.
    bool takeTask() {
        if (line_.take("--help")) return add([] { return print(usage); });
        if (line_.take("--classes")) {
            if (!line_.hasValue()) return add(listClasses);
            return add([name = line_.text()] { return describeClass(name); });
        }
        if (line_.take("--commands")) return add(listCommands);
        if (line_.take("--check")) return add([this] { return checkContent(withDrafts()); });
        if (line_.take("--story")) {
            story_ = true;
            return add([this] { return playStory(run_, setup_); });
        }
        if (line_.take("--script"))
            return add([this, path = line_.text()] { return playScript(path, setup_); });
        if (line_.take("--puzzles"))
            return add([this, names = words()] { return playPuzzles(names, setup_); });
        if (line_.take("--levels"))
            return add([this, levels = numbers()] { return proveLevels(levels, withDrafts()); });
        if (line_.take("--screens"))
            return add([this, taps = line_.number()] { return roamScreens(taps, setup_); });
        if (line_.take("--hints"))
            return add([this, levels = numbers()] { return makeHintPictures(levels, withDrafts()); });
        if (!line_.take("--level")) return false;
        run_.level = line_.number();
        return add([this] { return playLevel(run_, withDrafts()); });
    }

    bool takeLevelOption() {
        if (line_.take("--resume")) return set(run_.resume, true);
        if (line_.take("--shuffle")) return set(run_.shuffleSeed, line_.number());
        if (line_.take("--kill")) return set(run_.killSeed, line_.number());
        if (line_.take("--monkey")) return set(run_.monkeyTaps, line_.number());
        return false;
    }

    bool takeOption() {
        if (line_.take("--size")) return set(setup_.size, line_.size());
        if (line_.take("--lang")) return set(setup_.language, language());
        if (line_.take("--seed")) return set(setup_.seed, line_.number());
        if (line_.take("--data-dir")) return set(setup_.dataFolder, line_.text());
        // Adds a root behind those already there, so the option can be given more than once.
        if (line_.take("--resources")) return set(setup_.resourceRoots.emplace_back(), line_.text());
        if (line_.take("--assets")) return set(setup_.assetsFolder, line_.text());
        if (line_.take("--verbose")) return set(setup_.verbose, true);
        if (line_.take("-j")) return set(setup_.runsAtATime, positive(line_.number()));
        if (!line_.take("--shots")) return false;
        // The folder is optional: without a value the default beside the tool stays, and pictures
        // are wanted all the same.
        if (line_.hasValue()) setup_.shotsFolder = line_.text();
        return set(setup_.wantsShots, true);
    }

    /// For the tasks that see the levels as their authors do. The others, such as `--story`, play as a
    /// player, for whom a draft is missing.
    Setup withDrafts() const {
        // Called from inside the tasks, so it looks for drafts in the folder that `--assets`
        // chose, even when that option came after the task. The copy keeps the drafts out of
        // `setup_`, which the other tasks go on using.
        Setup setup = setup_;
        setup.drafts = draftLevels(setup_);
        return setup;
    }

    bool add(std::function<bool()> task) { return set(tasks_.emplace_back(), std::move(task)); }
    // Returns true to let the callers store an option and report it as taken in one expression.
    static bool set(auto& field, auto value) {
        field = std::move(value);
        return true;
    }

    Language language() {
        const std::string name = line_.text();
        if (name != "en" && name != "zh" && name != "ja") fail("--lang takes en, zh or ja");
        return languageOfLocale(name);
    }
    int positive(int number) const {
        if (number < 1) fail("-j needs at least 1");
        return number;
    }
    List<std::string> words() {
        List<std::string> taken;
        while (line_.hasValue()) taken.push_back(line_.text());
        return taken;
    }
    List<int> numbers() {
        List<int> taken;
        while (line_.hasValue()) taken.push_back(line_.number());
        return taken;
    }

    CommandLine line_;
    Setup setup_;
    LevelRun run_;
    bool story_ = false;
    List<std::function<bool()>> tasks_;
};

}  // namespace
}  // namespace sb

int main(int count, char** words) {
    try {
        return sb::Order({count, words}).carryOut() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
