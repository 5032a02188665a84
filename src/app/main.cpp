#include <chrono>
#include <csignal>
#include <ctime>
#include <random>
#include <thread>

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

volatile std::sig_atomic_t interrupted = 0;

void runFrames(Engine& engine, Window& window) {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Presenter presenter(window);
    Time::time_point previous = Time::now();
    while (!interrupted && !window.closeRequested() && !device().quitRequested()) {
        const Time::time_point now = Time::now();
        for (const InputEvent& event : window.takeInput()) input().post(event);
        engine.runFrame(Seconds(now - previous).count());
        previous = now;
        window.setTextInput(input().wantsText());

        presenter.paint();
        presenter.readAhead();
        std::this_thread::sleep_until(now + Seconds(1.0 / gameClock().framesPerSecond()));
    }
}

void play(const Options& options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    const log::Listener terminal([](const log::Entry& entry) {
        if (entry.level >= log::Level::Warning) log::print(stderr, log::describe(entry));
    });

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
    runFrames(engine, window);
}

}  // namespace
}  // namespace sb

int main(int count, char** words) {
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
