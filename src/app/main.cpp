/*
 * Plays the game in a window, from the command line to the exit code. `play` sets up the error
 * watch, the engine and the window in that order, starts the game and runs frames until a signal,
 * the window or the device asks to stop. In each frame the input goes in first, the engine
 * advances by the time that has passed, and the result is painted. `StartWatch` listens to the log
 * and is asked after each engine frame whether the start has succeeded.
 */
#include <chrono>
#include <csignal>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include "app/command_line.h"
#include "app/default_settings.h"
#include "app/presenter.h"
#include "app/start_up.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/platform/speakers.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"

namespace sb {
namespace {

constexpr const char* usage = R"(Usage: seven-bells [options]

  --data-dir DIR   keep the saves there (default: seven-bells in the XDG data folder)
  --settings FILE  read server and store addresses from this YAML file
  --size WxH       the window's first size (default: 1136x640)
  --help           show this text

The language follows LC_ALL, LC_MESSAGES and LANG.
)";

struct Options {
    std::string dataFolder;
    std::string settingsFile;
    WindowSize size;
    bool help = false;
};

Options readOptions(CommandLine line) {
    Options options;
    while (!line.atEnd()) {
        if (line.take("--data-dir"))
            options.dataFolder = line.text();
        else if (line.take("--settings"))
            options.settingsFile = line.text();
        else if (line.take("--size"))
            options.size = line.size();
        else if (line.take("--help"))
            options.help = true;
        else
            line.rejectNext();
    }
    return options;
}

// A signal handler may do little more than set a flag of this type; the loop looks at it once a
// frame.
volatile std::sig_atomic_t interrupted = 0;

/// Errors are held until the title screen shows. Should it never show, the first of them is the one line
/// that the game ends with.
class StartWatch {
public:
    StartWatch() = default;
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;
    /// A run that ends before the title screen shows, but not for want of it, still says what went wrong.
    ~StartWatch() {
        // Also runs while an exception from the engine or the window unwinds `play`, so the held
        // errors come out before the line that `main` prints.
        if (!failed_) printHeld();
    }

    void hear(const log::Entry& entry) {
        if (entry.level < log::Level::Warning) return;
        // Warnings are printed at once even before the start; only errors wait.
        if (started_ || entry.level < log::Level::Error) return log::print(stderr, log::describe(entry));
        held_.push_back(entry);
    }

    /// After each frame.
    void check() {
        if (started_) return;
        if (scenes().currentName().empty()) {
            // Having no current scene is normal while one loads, and a failure when none does.
            if (scenes().isLoading()) return;
            // Set before the throw, so that the destructor does not print the held errors as well.
            failed_ = true;
            fail("the title screen cannot be shown: {}",
                 held_.empty() ? "it is missing" : held_.front().message);
        }
        started_ = true;
        printHeld();
    }

private:
    void printHeld() {
        // The exchange empties the list, so the destructor finds nothing to repeat after a good
        // start.
        for (const log::Entry& entry : std::exchange(held_, {})) log::print(stderr, log::describe(entry));
    }

    bool started_ = false;
    bool failed_ = false;
    List<log::Entry> held_;
};

void runFrames(Engine& engine, Window& window, StartWatch& start) {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Presenter presenter(window);
    Time::time_point previous = Time::now();
    while (!interrupted && !window.closeRequested() && !device().quitRequested()) {
        const Time::time_point now = Time::now();
        for (const InputEvent& event : window.takeInput()) input().post(event);
        engine.runFrame(Seconds(now - previous).count());
        start.check();
        previous = now;
        window.setTextInput(input().wantsText());

        presenter.paint();
        presenter.readAhead();
        // Counted from the frame's start: at 30 frames a second, 10 ms of work leave about 23 ms
        // to sleep. A frame that overran does not sleep, and the next one is given the longer
        // time.
        std::this_thread::sleep_until(now + Seconds(1.0 / gameClock().framesPerSecond()));
    }
}

void play(const Options& options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    // Locals are destroyed in reverse order, so the watch outlives the listener that refers to it,
    // and both outlive the engine.
    StartWatch start;
    const log::Listener terminal([&](const log::Entry& entry) { start.hear(entry); });

    Engine engine({
        .dataFolder = options.dataFolder.empty() ? defaultDataFolder("seven-bells") : options.dataFolder,
        .resourceRoots = {besideExecutable("resources")},
        .settings = defaultSettings(),
        .settingsFile = options.settingsFile,
        .seed = std::random_device()(),
        .unixSeconds = std::time(nullptr),
        .audioOutput = makeSpeakers(),
    });
    Window window({.title = "Seven Bells", .width = options.size.width, .height = options.size.height});
    startGame();
    runFrames(engine, window, start);
}

}  // namespace
}  // namespace sb

int main(int count, char** words) {
    // Comes before the engine is built, while no other thread has allocated yet.
    sb::allocateFromOneHeap();
    try {
        const sb::Options options = sb::readOptions({count, words});
        if (options.help)
            fmt::print("{}", sb::usage);
        else
            sb::play(options);
        return 0;
    } catch (const std::exception& error) {
        sb::log::print(stderr, std::string("seven-bells: ") + error.what());
        return 1;
    }
}
