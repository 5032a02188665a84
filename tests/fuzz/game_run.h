#pragma once

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/net/http_message.h"
#include "engine/storage/storage.h"
#include "fuzz/memory_disk.h"
#include "playtest/player/player.h"

namespace sb {

/// One start of the real game, on a data folder in memory and with every server in its settings. All runs
/// of a process share one engine, because loading the templates and fonts anew would take most of the time.
class GameRun {
public:
    using Server = std::function<HttpReply(const std::string& url)>;

    /// Nothing is on the screen yet, so saves can still be written.
    explicit GameRun(Files files = {}, Server server = {});
    ~GameRun();

    void showTitle();
    /// Without the loading screen.
    void enterLevel(int level);
    /// Opens a one-off panel, draws it and takes it away.
    void glanceAt(const std::string& panel);
    /// Lays out and draws everything, as a window would.
    void draw();

    Files files;
    /// A frame that logs anything this grave throws it.
    log::Level intolerable = log::Level::Error;
    Player player{[this] { runFrame(); }};

private:
    void runFrame();
    void finishLoading();

    std::string faults_;
    log::Listener listener_;
    std::unique_ptr<Storage> storage_;
};

}  // namespace sb
