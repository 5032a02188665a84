// The real game, started on files that are well formed but hold nonsense.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "core/save/save_store.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/resources/picture_codec.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/stacking.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/game_run.h"
#include "screens/achievements/achievement_flags.h"

namespace sb {
namespace {

/// The files, and the level that the game enters on them.
struct SavedGame {
    Files files;
    int level = 1;
};

/// Lines of "KIND key=value". The kinds: int, float and text preferences, record, and item of the level that
/// the preference curLevel names.
SavedGame savedGameIn(std::string_view input) {
    SavedGame saved;
    // While this storage is open, prefs() and savePackage() work on the map in saved. The files
    // thus get their format and encryption from the game's own code, and just the values are
    // nonsense.
    Storage storage(std::make_unique<MemoryDisk>(saved.files));
    SaveFile& main = savePackage().file(SavePackage::defaultFile, deviceIdentifier());
    // Items wait here because their file is named after the level, and the line that sets curLevel
    // may come after them.
    List<std::pair<std::string, int>> items;
    for (const std::string& line : split(input, '\n')) {
        const std::size_t blank = line.find(' ');
        // The search starts at the blank, so a line without a blank, where that is npos, finds no
        // '=' either and is skipped. In "int curLevel=3" the blank is at 3 and the '=' at 12,
        // which gives the key its 12 - 3 - 1 = 8 characters. Further '=' signs belong to the
        // value.
        const std::size_t equals = line.find('=', blank);
        if (equals == line.npos) continue;
        const std::string kind = line.substr(0, blank);
        const std::string key = line.substr(blank + 1, equals - blank - 1);
        const std::string value = line.substr(equals + 1);
        // Text that is no whole number counts as 0.
        if (kind == "int") prefs().setInt(key, parseInt(value).value_or(0));
        // strtof accepts "nan" and "inf", so such values do reach the float preferences. Text
        // without a number gives 0.
        if (kind == "float") prefs().setFloat(key, std::strtof(value.c_str(), nullptr));
        if (kind == "text") prefs().setString(key, value);
        // A record repeats its key in front of the value, so "record door=1" stores "door|1" under
        // "door".
        if (kind == "record") main.setMapEntry(SQLiteTT::SQL_TABLE_NAME, key, key + "|" + value);
        if (kind == "item") items.emplace_back(key, parseInt(value).value_or(0));
    }
    // Just the level to enter is brought into range, because it must exist. The preference keeps
    // its odd value: with 99999 the game enters Max_level but still reads 99999.
    saved.level = std::clamp(prefs().getInt("curLevel", 1), 1, GameManager::Max_level);
    SaveFile& inventory = savePackage().file(
        fmt::format("{}_{}.es3", SQLiteTT::SQL_TABLE_NAME_INVENTORY, saved.level), deviceIdentifier());
    for (const auto& [item, uses] : items) inventory.setInt(item, uses);
    // Brings the changes into the map, which the caller then hands to the game.
    storage.commit();
    return saved;
}

void tapAbout(GameRun& game, Dice& chance, int taps) {
    // Stops as soon as a tap has started to load another scene.
    for (; taps > 0 && !scenes().isLoading(); --taps) {
        List<Vec2> points;
        // The stacking is read afresh for each tap, because the tap before may have opened, closed
        // or moved something.
        for (Stacking stacking; const Stacking::Entry& entry : stacking.refresh().entries()) {
            if (entry.catchesTaps()) points.push_back(boxAround(entry.graphic->object()).centre());
        }
        // The later half, which lies in front.
        if (!points.empty()) game.player.tapAt(points[chance.range(points.size() / 2, points.size())]);
    }
    game.player.runFrames(3);
    game.draw();
}

const std::string& oneOf(const List<std::string>& names, Dice& chance) {
    return names[chance.range(0, names.size())];
}

/// A close-up reads its records only when it opens.
void standInCloseUp(int level, Dice& chance) {
    // The views run from 1 to 3 and the numbers behind "guizi" from 1 to 5. Level 7 may get 2 in
    // "curScene_7" and "s2_guizi4" in "curSceneTX_7"; both name the same view.
    const int view = chance.range(1, 4);
    prefs().setInt(fmt::format("curScene_{}", level), view);
    prefs().setString(fmt::format("curSceneTX_{}", level),
                      fmt::format("s{}_guizi{}", view, chance.range(1, 6)));
}

void savedGame(std::string_view input) {
    static const List<std::string> panels{
        "home/LevelPanel 1",     "ui/office/level_map",      "ui/cases/casebook",       "ui/tasks/list",
        "ui/achievements/named", "ui/achievements/numbered", "ui/collectibles/gallery", "ui/endings/gallery",
        "ui/endings/credits",    "ui/settings/volume",       "ui/hints/viewer"};
    // The choices follow from the input itself and not from the clock, so that an input which
    // fails can be tried again.
    Dice chance(std::hash<std::string_view>()(input));
    SavedGame saved = savedGameIn(input);
    // The files are moved out, but the level in saved is still needed below.
    GameRun game(std::move(saved.files));
    // A save may name an item, a tune or a line that the game does not have, and the game rightly says so.
    game.intolerable = log::Level::Exception;
    game.showTitle();
    // One run in four goes to the office first, so the level is also entered from a game that has
    // already been used.
    if (chance.range(0, 4) == 0) {
        game.player.runFrames(12);  // Until the music starts.
        scenes().load("office");
        game.player.runFrames(5);
        tapAbout(game, chance, 2);
    }

    // Half of the runs get a close-up. Its records go in before enterLevel(), since they would be
    // read too late after it.
    if (chance.range(0, 2)) standInCloseUp(saved.level, chance);
    game.enterLevel(saved.level);
    require(static_cast<bool>(PanelManager::GetInstance().frontPanel()), "the level shows a view");
    game.glanceAt(oneOf(panels, chance));
    tapAbout(game, chance, 6);
}

void flagFile(std::string_view input) {
    GameRun game({{WRText::fileName, std::string(input)}});
    // The input is the file's content and has no room for a choice, so its length picks the flag,
    // from 0 to 5: 20 bytes give flag 2.
    const int flag = static_cast<int>(input.size() % 6);
    WRText::GetAllCJ();
    WRText::SetInfo(flag);
    game.player.runFrames();
    require(WRText::GetInfo(flag), "a flag can be set");
    // Seven lines of one character and a line break make 14 bytes. A file that was too short, too
    // long or garbled must be written whole again.
    require(game.files[WRText::fileName].size() == 14, "the file has its seven lines again");
}

void notebookPage(std::string_view input) {
    // Small pages beside it, because writing four blank ones would take most of the time.
    static const std::string other = encodePng(Pixels(4, 4));
    Files files{{"cg/s1.png", std::string(input)}};
    for (int page = 2; page <= 5; ++page) files[fmt::format("cg/s{}.png", page)] = other;
    GameRun game(files);
    world().replaceScene(templates().build("ui/layers"));
    const Handle<Object> notebook = PanelManager::openOnLayer("ui/notebook/notebook", layer::ui);
    game.player.runFrames(6);
    // The swipe draws on the first page, which is the one that holds the input.
    game.player.swipe(Vec2{-200, 100}, {300, -150}, 0.03);
    game.draw();
    // The notebook is closed and one more frame runs before the files are checked, so the page
    // must be saved by then.
    notebook->destroy();
    game.player.runFrames();

    const bool setAside = game.files.contains("cg/s1.png.unreadable");
    require(game.files["cg/s1.png"] != input, "the stroke is saved");
    require(decodePicture(game.files["cg/s1.png"]).has_value(), "the page is a picture afterwards");
    // There are two valid outcomes. Either the old bytes lie unchanged in the ".unreadable" file,
    // or the input was a picture and could be drawn on. An input such as "abc" must take the first
    // way.
    require(setAside ? game.files["cg/s1.png.unreadable"] == input : decodePicture(input).has_value(),
            "a page that is no picture is kept");
}

// The true marks saved_game as made of "key=value" lines, which the custom mutator asks about
// before it puts in hostile values.
const AddFuzzTargets added{
    {"saved_game", savedGame, true},
    {"flag_file", flagFile},
    {"notebook_page", notebookPage},
};

}  // namespace
}  // namespace sb
