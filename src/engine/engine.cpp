/*
 * Holds all services in one struct and drives them through a frame in a fixed order: time first,
 * then scenes and input, the fixed steps, replies, the world with its tasks and tweens, and at
 * last layout and storage.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "engine/tasks/tasks.h"
#include "engine/text/fonts.h"
#include "engine/tween/playback.h"
#include "engine/ui/forecast.h"
#include "engine/ui/input.h"
#include "engine/ui/list_layout.h"

namespace sb {

/// Each may use those above it for as long as it lives.
struct Engine::Services {
    // Takes `options` by reference and moves only some fields out, so `settingsFile` is still
    // there for the engine's constructor.
    explicit Services(Options& options)
        : clock(options.unixSeconds),
          random(options.seed),
          settings(std::move(options.settings)),
          resources(options.resourceRoots),
          storage(options.dataFolder),
          audio(std::move(options.audioOutput)) {}

    Clock clock;
    Random random;
    Settings settings;
    Device device;
    Resources resources;
    Fonts fonts;
    Storage storage;
    Audio audio;
    Http http;
    Input input;
    Forecast forecast;
    Physics physics;
    World world;
    Tweens tweens;
    Tasks tasks;
    Templates templates;
    Scenes scenes;
};

Engine::Engine(Options options) : services_(std::make_unique<Services>(options)) {
    // Comes after every service is built, so their constructors run before the file's values are
    // in.
    if (!options.settingsFile.empty()) settings().loadFile(options.settingsFile);
}

Engine::~Engine() {
    // The services are destroyed only after this body, so all of them still stand while the world
    // is cleared.
    world().clear();
    storage().commit();
}

void Engine::runFrame(double elapsedSeconds) {
    Services& run = *services_;
    run.clock.beginFrame(elapsedSeconds);
    run.fonts.preferJapanese(run.device.language() == Language::Japanese);
    run.scenes.advance();
    run.input.dispatch();
    // Runs as often as the clock grants, perhaps not at all in a short frame.
    while (run.clock.nextFixedStep()) {
        run.world.runFixedStep();
        run.physics.step(Clock::fixedStep);
    }
    run.http.poll();
    run.world.runFrame();
    run.tasks.advance();
    run.tweens.advance(run.clock.frameTime());
    run.world.runLateFrame();
    run.world.endFrame();
    ListLayout::arrangeAll();
    // Last, to take in whatever the steps above wrote.
    run.storage.commit();
}

}  // namespace sb
