/*
 * Runs a whole engine inside a test case and moves it on frame by frame as the test asks. The log
 * listener belongs to the fixture, not to the engine, so what it gathers spans restarts, and
 * errors still untaken at the end fail the test.
 */
#include "support/engine_test.h"

#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "support/resource_roots.h"

namespace sb {

EngineTest::EngineTest(Settings::Values settings)
    : settings_(std::move(settings)), listener_([this](const log::Entry& entry) {
          const std::string line = log::describe(entry) + '\n';
          everythingLogged_ += line;
          if (entry.level >= log::Level::Error) errors_ += line;
      }) {
    restartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are still counted below.
    engine_.reset();
    EXPECT_EQ(errors_, "");
}

void EngineTest::restartEngine() {
    // Without this, make_unique would build the second engine while the first still held the same
    // data folder.
    engine_.reset();
    engine_ = std::make_unique<Engine>(Engine::Options{.dataFolder = dataFolder_.path(),
                                                       .resourceRoots = {gameResourceRoot, testResourceRoot},
                                                       .settings = settings_});
    device().setLanguage(Language::English);
    device().setUrlOpener([](const std::string& url) { log::info("opened {}", url); });
}

Object& EngineTest::spawn(const std::string& yaml, Handle<Object> parent) {
    const std::string name = fmt::format("spawned{}", ++spawned_);
    resources().addTemplate(name, yaml);
    return (parent ? *parent : world().stage()).adopt(templates().build(name));
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->runFrame(1.0 / gameClock().framesPerSecond());
}

void EngineTest::wait(double seconds) {
    // Rounds up to whole frames, less a sliver for floating-point noise: at 60 frames per second,
    // 0.4 s gives 24 frames and 0.41 s gives 25.
    runFrames(static_cast<int>(std::ceil(seconds * gameClock().framesPerSecond() - 1e-6)));
}

std::string EngineTest::takeErrors() {
    // Leaves errors_ empty, so that errors a test has taken no longer fail it in the destructor.
    return std::exchange(errors_, {});
}

bool EngineTest::wasLogged(const std::string& text) const {
    return contains(everythingLogged_, text);
}

}  // namespace sb
