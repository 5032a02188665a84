/*
 * Runs the real game for the fuzz targets on one engine that the whole process shares. Each run
 * puts its own storage, server replies and starting state in place of the last run's, then loads a
 * scene and steps through frames. Errors logged on the way are gathered and thrown at the end of a
 * frame, so a run fails where the game only complained.
 */
#include "fuzz/game_run.h"

#include <utility>

#include "app/default_settings.h"
#include "app/start_up.h"
#include "core/game/game_manager.h"
#include "core/panels/panel_manager.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/stacking.h"
#include "support/resource_roots.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

Engine* startEngine() {
    static const TempFolder unused;
    Settings::Values values = defaultSettings();
    for (const char* key : {"game_info_server", "promotion_server", "version_server", "date_source",
                            "time_service", "ip_echo", "geolocation"}) {
        // The .invalid domain is reserved and never resolves, so a request that slipped past the
        // responder would reach no server.
        values[key] = fmt::format("http://{}.invalid/", key);
    }
    return new Engine({.dataFolder = unused.path(), .resourceRoots = {gameResourceRoot}, .settings = values});
}

/// Never destroyed: by the end of the process, a run has taken its storage away.
Engine& engine() {
    static Engine* const shared = startEngine();
    return *shared;
}

}  // namespace

GameRun::GameRun(Files startFiles, Server server)
    : files(std::move(startFiles)), listener_([this](const log::Entry& entry) {
          if (entry.level >= intolerable) faults_ += log::describe(entry) + '\n';
      }) {
    // This has to come before the storage below, or on the first run the engine's own storage
    // would be the newest.
    engine();
    // The newest storage is the one that the game reaches.
    storage_ = std::make_unique<Storage>(std::make_unique<MemoryDisk>(files));
    http().setResponder([server = std::move(server)](const HttpRequest& request) {
        return server ? server(request.url) : HttpReply{.error = "offline"};
    });
    device().setLanguage(Language::English);
    device().setUrlOpener([](const std::string& url) {
        // The listener turns this error into a failure of the frame.
        if (!isWebAddress(url)) log::error("the game opened \"{}\"", url);
    });
    // These are static and would otherwise carry over from the run before.
    GameManager::cur_level = GameManager::cur_scene = 1;
    GameManager::wantGoToSceneName.clear();
    PanelManager::isUiShow = false;
}

GameRun::~GameRun() {
    // Objects go first, while this run's storage and listener still exist, since members are
    // destroyed after this body.
    world().clear();
    http().setResponder({});
}

void GameRun::showTitle() {
    startGame();
    finishLoading();
}

void GameRun::enterLevel(int level) {
    GameManager::cur_level = level;
    GameManager::SetCurLevel(level);
    scenes().load("gameScene");
    finishLoading();
}

void GameRun::glanceAt(const std::string& panel) {
    const Handle<Object> opened = PanelManager::openOnLayer(panel, layer::ui);
    player.runFrames(2);
    draw();
    // The panel may have closed itself within the two frames.
    if (opened) opened->destroy();
}

void GameRun::draw() {
    DrawList picture;
    picture.reset(1);
    // The picture is thrown away. A fault logged while drawing is thrown by the next frame.
    drawScene(picture);
}

void GameRun::runFrame() {
    engine().runFrame(0.1);
    storage_->commit();
    // Emptied before the throw, so that the next frame doesn't report the same faults again.
    if (!faults_.empty()) fail("the game logged {}", std::exchange(faults_, {}));
}

void GameRun::finishLoading() {
    if (!player.waitUntil([] { return !scenes().isLoading(); })) fail("the scene never loads");
    player.runFrames(2);
}

}  // namespace sb
