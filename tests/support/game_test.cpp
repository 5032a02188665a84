/*
 * Boots the game on top of the engine fixture and gives tests short ways into levels, close-ups
 * and the item bar. Templates that a test adds are kept in two maps and installed again after each
 * boot and before each level load, which is how they outlast a new engine. Entering a level sets
 * the current level first, since panel names are resolved against it, then runs frames until the
 * scene has loaded.
 */
#include "support/game_test.h"

#include "core/hud/hud.h"
#include "core/panels/panel_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"

namespace sb {
namespace {

/// The YAML as it is or, if it is a list, as the children of a template that begins with `head`.
std::string wholeTemplate(const std::string& head, const std::string& yaml) {
    // A flow list such as "[]" can follow the key on its line, but a block list that begins with
    // "-" needs lines of its own.
    if (trimmed(yaml).starts_with('[')) return head + "\nchildren: " + yaml;
    return trimmed(yaml).starts_with('-') ? head + "\nchildren:\n" + yaml : yaml;
}

}  // namespace

GameTest::GameTest(const Settings::Values& changedSettings) : PlayerTest(changedSettings) {
    boot();
}

void GameTest::boot() {
    // Static state outlives the engine, and the test before this one if they share a process.
    GameManager::cur_level = 1;
    GameManager::cur_scene = 1;
    GameManager::wantGoToSceneName.clear();
    PanelManager::isUiShow = false;

    // Set on every boot, because restartGame has just put a new engine in place of the one that
    // was listened to.
    audio().setListener([this](const Audio::Playing& clip) { sounds_.push_back(clip.name); });
    installTemplates();
    world().replaceScene(templates().build("ui/layers"));
    runFrames();
}

void GameTest::installTemplates() {
    // Panels are stored under their short names and get the folder only here, so one entry serves
    // whichever level is current.
    for (const auto& [name, yaml] : panels_)
        resources().addTemplate(gameSceneManager::panelFolder() + name, yaml);
    for (const auto& [name, yaml] : templates_) resources().addTemplate(name, yaml);
    templates().freeUnused();
}

void GameTest::addView(int number, const std::string& yaml) {
    // Doubled braces are literal ones to fmt: for number 2 the head ends in "with: {number: 2}".
    panels_[fmt::format("scene{}", number)] =
        wholeTemplate(fmt::format("use: ui/view\nwith: {{number: {}}}", number), yaml);
    installTemplates();
}

void GameTest::addCloseUp(const std::string& name, const std::string& yaml) {
    panels_[name] = wholeTemplate("use: ui/closeup", yaml);
    installTemplates();
}

void GameTest::addTemplate(const std::string& name, const std::string& yaml) {
    templates_[name] = yaml;
    installTemplates();
}

void GameTest::enterLevel(int number) {
    // Must come before addView, which installs the panels at once.
    GameManager::cur_level = number;
    if (!panels_.contains("scene1")) addView(1);
    enterRealLevel(number);
}

void GameTest::enterRealLevel(int number) {
    GameManager::cur_level = number;
    GameManager::SetCurLevel(number);
    installTemplates();
    scenes().load("gameScene");
    while (scenes().isLoading()) runFrames();
    // One more frame after loading has ended, before the test goes on.
    runFrames();
}

Object& GameTest::openCloseUp(const std::string& yaml, const std::string& name) {
    if (!gameSceneManager::instance) enterLevel();
    addCloseUp(name, yaml);
    const Handle<Object> panel = level().showPanel(name, false, false);
    wait(0.4);
    return panel;
}

void GameTest::reenterLevel() {
    enterRealLevel(GameManager::cur_level);
    wait(0.7);
}

void GameTest::restartGame() {
    // Asked before the restart, which ends the running level.
    const bool inLevel = static_cast<bool>(gameSceneManager::instance);
    // The third launch would ask for a rating.
    prefs().remove("startTimes");
    restartEngine();
    boot();
    if (!inLevel) return;
    // boot() has put cur_level back to 1, so the level is fetched again before reenterLevel reads
    // it.
    GameManager::cur_level = GameManager::GetCurLevel();
    reenterLevel();
}

std::string GameTest::frontPanel() {
    return PanelManager::GetInstance().frontPanel()->name;
}

void GameTest::give(const std::string& item, int uses) {
    level().getItem({}, item, uses);
    runFrames();
}

void GameTest::select(const std::string& item) {
    Object& slots = uiManager::instance->find("itemRoot/root/Viewport/root");
    const Handle<Object> slot = slots.find(item);
    if (!slot) fail("\"{}\" is not in the bar", item);
    // The scroll view brings the list back into range.
    slots.position.y = -slot->position.y;
    // The frame lets the moved list take effect before the tap looks for the slot.
    runFrames();
    tap(*slot);
}

void GameTest::use(const std::string& item, const Target& target) {
    select(item);
    tap(target);
}

List<std::string> GameTest::inventory() {
    return uiManager::instance->itemListName;
}

bool GameTest::pageDone(int page) {
    return prefs().getInt(GameManager::pageKey(GameManager::cur_level, page)) == 1;
}

}  // namespace sb
