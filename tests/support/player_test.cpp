/*
 * Fills in the game's default settings for tests that play through a simulated player, and saves
 * screenshots on request.
 */
#include "support/player_test.h"

#include <cstdlib>

#include "app/default_settings.h"

namespace sb {
namespace {

Settings::Values defaultsWith(Settings::Values changed) {
    // merge() keeps keys that are already there, so changed values win.
    changed.merge(defaultSettings());
    return changed;
}

}  // namespace

PlayerTest::PlayerTest(const Settings::Values& changedSettings) : EngineTest(defaultsWith(changedSettings)) {}

void PlayerTest::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("SHOTS")) camera.save(fmt::format("{}/{}.png", folder, name));
}

}  // namespace sb
