// Whatever a server may answer, given to the code that asked.

#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/game_run.h"
#include "services/network_lookups.h"
#include "services/promotion.h"
#include "services/version_check.h"

namespace sb {
namespace {

HttpReply replyWith(const std::string& body) {
    return {.status = 200, .body = body};
}

void tapIfThere(GameRun& game, const Target& target) {
    for (const Object& object : target.shownMatches()) {
        // Just the first match with a point that can be tapped gets the tap. If there is none,
        // nothing happens, since the input decides whether the button appears at all.
        if (const auto point = pointOn(object)) return game.player.tapAt(*point);
    }
}

/// Sections: the game info, both promotion lists, every icon.
void promotion(std::string_view input) {
    const List<std::string> sections = sectionsOf(input, 3);
    GameRun game({}, [&](const std::string& url) {
        // The URL picks the section: 2 for an address with ".PNG", 1 for one with "config.txt",
        // and 0 for the rest. Both promotion lists therefore get the same text.
        return replyWith(sections[contains(url, ".PNG") ? 2 : contains(url, "config.txt") ? 1 : 0]);
    });
    game.showTitle();
    game.player.runFrames(6);
    // The panel opens after six frames of the title, and gets five more of its own before it is
    // drawn and tapped.
    PanelManager::openOnLayer("Prefabs/public/moreGamePanel", layer::ui);
    game.player.runFrames(5);
    game.draw();
    tapIfThere(game, "goto");
}

void versionFile(std::string_view input) {
    GameRun game({}, [&](const std::string& url) {
        // Requests for other files succeed with an empty body, so the input acts through the
        // version file alone.
        return replyWith(contains(url, "version_server") ? std::string(input) : "");
    });
    world().replaceScene(templates().build("ui/layers"));
    GameManager::GetInstance().UploadConfig();
    WX_ZFB_PayManager::GetInstance().getVersion();
    game.player.runFrames(8);
    game.draw();
    tapIfThere(game, "ok");
}

/// Sections: the date header, the time service's answer, the address, the location.
void lookups(std::string_view input) {
    const List<std::string> sections = sectionsOf(input, 4);
    GameRun game({}, [&](const std::string& url) -> HttpReply {
        // An empty first section changes the status to 204 and leaves the date header empty, so a
        // reply other than a plain 200 is tried as well.
        if (contains(url, "date_source"))
            return {.status = sections[0].empty() ? 204 : 200, .headers = {{"date", sections[0]}}};
        if (!contains(url, "geolocation")) return replyWith(sections[contains(url, "ip_echo") ? 2 : 1]);
        require(url.find_first_not_of("0123456789abcdefABCDEF.%", url.find(".invalid/") + 9) == url.npos,
                "only an address is added to the URL");
        return replyWith(sections[3]);
    });
    int answers = 0;
    Object* owner = &world().stage();
    NetworkManager::GetTimeAsync({owner, [&](LocalTime time) {
                                      ++answers;
                                      require(time.month >= 1 && time.month <= 12, "the time is a date");
                                  }});
    // The address found by the first request feeds the second, so the two run one after the other,
    // and the three frames below must be enough for both.
    NetworkManager::GetIP({owner, [&](const std::string& address) {
                               NetworkManager::GetLocationCode(address, {owner, [&] { ++answers; }});
                           }});
    game.player.runFrames(3);
    // One answer comes from the time and one from the location. Both must arrive even when the
    // sections are empty or hold nonsense.
    require(answers == 2, "each lookup calls back once");
}

const AddFuzzTargets added{
    {"promotion", promotion},
    {"version_file", versionFile},
    {"lookups", lookups},
};

}  // namespace
}  // namespace sb
