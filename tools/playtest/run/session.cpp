/*
 * Runs the game for one life and turns the errors it logs into exceptions. The constructor starts
 * the engine, connects device and audio, and starts the game; from then on the player advances
 * time through runFrame. hear collects errors as they are logged, and throwLoggedErrors raises
 * them after the frame, or after quit has destroyed the engine.
 */
#include "playtest/run/session.h"

#include <utility>

#include "app/default_settings.h"
#include "app/start_up.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/platform/speakers.h"
#include "engine/resources/resources.h"

namespace sb {
namespace {

/// Names a level's panels as the bake names those of a level that is not a draft.
void presentLevel(int level) {
    // For level 3, "levels/03/wall" also becomes known as "game3/scene/wall". Templates in deeper
    // folders are left out, and a game name that exists already is kept.
    const std::string folder = fmt::format("levels/{:02}/", level);
    for (const std::string& name : resources().names(ResourceKind::Template)) {
        // The prefix is tested only afterwards, so the minimum keeps substr from throwing on names
        // shorter than the folder.
        const std::string panel = name.substr(std::min(name.size(), folder.size()));
        const std::string gameName = fmt::format("game{}/scene/{}", level, panel);
        if (!name.starts_with(folder) || contains(panel, "/") ||
            resources().has(ResourceKind::Template, gameName))
            continue;
        resources().addName(ResourceKind::Template, gameName, name);
    }
}

}  // namespace

Session::Session(const Setup& setup, int life)
    : setup(setup),
      life(life),
      camera(setup.size.width, setup.size.height),
      listener_([this](const log::Entry& entry) { hear(entry); }) {
    // The listener is a member declared before the engine, so it hears errors from start-up and
    // from shutdown. The life fills the upper half of the seed: seed 1 in life 2 gives 2 * 2^32 +
    // 1, which keeps lives apart from neighbouring seeds.
    engine_ = std::make_unique<Engine>(Engine::Options{
        .dataFolder = setup.dataFolder,
        .resourceRoots = setup.resourceRoots,
        .settings = defaultSettings(),
        .seed = static_cast<std::uint64_t>(setup.seed) + (static_cast<std::uint64_t>(life) << 32),
        .audioOutput = setup.audible ? makeSpeakers() : nullptr,
    });
    for (const int level : setup.drafts) presentLevel(level);
    device().setLanguage(setup.language);
    device().setUrlOpener([](const std::string& url) { log::info("opened {}", url); });
    audio().setListener([this](const Audio::Playing& sound) { soundsHeard.push_back(sound.name); });
    startGame();
}

void Session::quit() {
    engine_.reset();
    throwLoggedErrors();
}

std::string Session::screenshot(const std::string& name) {
    // After quit there is no picture to take, which a failure found during shutdown runs into.
    if (!engine_) fail("the game has ended");
    const std::string path = fmt::format("{}/{}.png", setup.shotsFolder, name);
    camera.save(path);
    return path;
}

void Session::throwLoggedErrors() {
    // The list is emptied as it is thrown, so the same errors are not raised a second time.
    if (!errors_.empty()) fail("the game logged {}", join(std::exchange(errors_, {}), "\n    "));
}

void Session::hear(const log::Entry& entry) {
    if (entry.level >= log::Level::Error) errors_.push_back(log::describe(entry));
    // Only warnings enter the set, and a repeated one is printed once per life unless the setup is
    // verbose. Errors are left to the exception.
    const bool isNewWarning = entry.level == log::Level::Warning && warnings_.insert(entry.message).second;
    if (isNewWarning || setup.verbose) fmt::print(stderr, "    {}\n", log::describe(entry));
}

void Session::runFrame() {
    if (beforeFrame) beforeFrame();
    engine_->runFrame(1.0 / gameClock().framesPerSecond());
    if (afterFrame) afterFrame();
    throwLoggedErrors();
}

}  // namespace sb
