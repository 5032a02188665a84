#pragma once

#include <map>
#include <string>

#include "core/game/game_manager.h"
#include "core/level/level_manager.h"
#include "core/save/records.h"
#include "support/player_test.h"

namespace sb {

/// The game with its texts, its sound and its four canvases, and a short way into a level that the test
/// writes itself.
///
///     openCloseUp(R"(
///       - {name: lock, size: 100, putItem_op: {useItems: key}, children: [...]}
///     )");
///     give("key");
///     use("key", "lock/click");
///
/// A view or a close-up is a whole template, or just a list: the children of a `ui/view` or a `ui/closeup`.
class GameTest : public PlayerTest {
protected:
    explicit GameTest(const Settings::Values& changedSettings = {});

    // What a test adds hides the game's own resource of that name, and outlasts `restartGame`.

    /// "scene<number>" of whichever level is entered.
    void addView(int number, const std::string& yaml = "[]");
    /// A close-up or an item viewer of whichever level is entered.
    void addCloseUp(const std::string& name, const std::string& yaml);
    /// Any other template, by its full name.
    void addTemplate(const std::string& name, const std::string& yaml);

    /// Straight into the real "gameScene". Unless the test has added one, "scene1" is an empty view.
    void enterLevel(int number = 1);
    /// The same with the level's own "scene1".
    void enterRealLevel(int number);
    /// Adds the close-up, opens it as a hot-spot would, and waits until it is open. Enters level 1 first if
    /// no level is running.
    Object& openCloseUp(const std::string& yaml, const std::string& name = "s1_guizi1");
    /// Loads the level again at once, and waits until the panel that was in front is open.
    void reenterLevel();
    /// Quits, starts again from what is on disk, and goes back into the level if one was running.
    void restartGame();

    gameSceneManager& level() { return gameSceneManager::instance; }
    /// The name of the view, close-up or viewer in front.
    std::string frontPanel();

    /// Puts the item into the save and the bar, without a flight.
    void give(const std::string& item, int uses = 1);
    /// Taps the item's slot.
    void select(const std::string& item);
    void use(const std::string& item, const Target& target);
    /// As the bar shows it.
    List<std::string> inventory();
    /// Whether that hint page of the current level is marked.
    bool pageDone(int page);

    /// Whether a clip such as "music/btnCommon" has started since the last `forgetSounds`.
    bool heard(const std::string& sound) const { return sounds_.contains(sound); }
    void forgetSounds() { sounds_.clear(); }

private:
    void boot();
    void installTemplates();

    std::map<std::string, std::string> panels_;
    std::map<std::string, std::string> templates_;
    List<std::string> sounds_;
};

}  // namespace sb
