/*
 * Downloads two lists of promoted games, one for the title screen and one for the game, with an
 * icon for each address, and places the strips that show them. onStart reads the server address
 * and starts both downloads, which run side by side. Each stores its addresses, waits for its
 * icons and then reports through completed. The two isHaveInfo flags decide whether a strip may be
 * placed yet.
 */
#include "services/promotion.h"

#include <utility>

#include "core/game/game_manager.h"
#include "core/game/singleton.h"
#include "core/game/version_file.h"
#include "core/panels/panel_manager.h"
#include "engine/device/settings.h"
#include "engine/resources/picture_codec.h"
#include "engine/tasks/fetch.h"
#include "services/excerpt.h"
#include "services/promotion_list.h"

namespace sb {
namespace {

/// Icons are decoded between two frames.
constexpr int largestIconSide = 1024;

// Registers a function rather than the manager itself, so the manager is not created during static
// initialisation. The variable exists only to run this assignment.
[[maybe_unused]] const auto provided =
    Promotion::provider = []() -> Promotion& { return MoreGameManager::GetInstance(); };

}  // namespace

SB_COMPONENT(MoreGameManager);

MoreGameManager& MoreGameManager::GetInstance() {
    return managerOnDemand(instance, "MoreGameManager");
}

void MoreGameManager::onStart() {
    // Must come first, because DownLoadConfig gives up while MoreGameURL is empty.
    init();
    DownLoadConfig();
}

void MoreGameManager::init() {
    GameID = GameManager::GameID;
    MoreGameURL = settings().text("promotion_server");
}

void MoreGameManager::DownLoadConfig() {
    if (MoreGameURL.empty()) return;
    if (urlList.empty()) UploadConfig(Listing::Game);
    if (urlList_icon.empty()) UploadConfig(Listing::Home);
}

std::string MoreGameManager::addressOf(Listing listing, const std::string& file) const {
    // No slash is added after MoreGameURL, so the setting must end with one. The rest reads
    // "home/config.txt?v=" and the stamp for the home list.
    return fmt::format("{}{}/{}?v={}", MoreGameURL, listing == Listing::Game ? "game" : "home", file,
                       cacheStamp());
}

Task MoreGameManager::UploadConfig(Listing listing) {
    if (listing == Listing::Game) log::info("1111");
    const HttpReply reply = co_await fetch({addressOf(listing, "config.txt")});
    if (listing == Listing::Game) log::info("{}", excerpt(reply.body));
    if (!reply.ok()) {
        log::warning("{}", reply.error);
        if (listing == Listing::Home) isHaveInfo_home = false;
        downLodeOver(false);
        co_return;
    }
    // The game list counts as present before its icons arrive, while the home list has to wait for
    // completed.
    if (listing == Listing::Game) isHaveInfo = true;

    const PromotionList list = PromotionList::read(reply.body, GameID);
    (listing == Listing::Game ? urlList : urlList_icon) = list.addresses;
    // An incomplete or empty list stops here: its addresses stay stored, but no icons are fetched
    // and completed is not called.
    if (!list.whole || list.addresses.empty()) co_return;

    List<Task> icons;
    for (const auto& [index, address] : list.addresses) icons.push_back(downLoadImage(listing, index));
    // An icon that fails to load or decode only logs a warning and ends its own task, so completed
    // still runs with the icons that did arrive.
    co_await all(icons);
    completed(listing);
}

// index is taken by value because the coroutine uses it again after the download, when a reference
// might have expired.
Task MoreGameManager::downLoadImage(Listing listing, std::string index) {
    const HttpReply reply = co_await fetch({addressOf(listing, index + ".PNG")});
    if (!reply.ok()) co_return log::warning("{}", reply.error);
    std::optional<Pixels> pixels = decodePicture(reply.body, largestIconSide);
    if (!pixels) co_return log::warning("promotion icon {} is no picture of a usable size", index);
    (listing == Listing::Game ? iconInfo : iconInfo_icon)[toInt(index)] =
        std::make_shared<Sprite>(std::move(*pixels));
}

void MoreGameManager::completed(Listing listing) {
    if (listing == Listing::Home) {
        // Set before the notification, so a listener that calls showHomeAD at once gets its strip.
        isHaveInfo_home = true;
        downLodeOver_icon();
    } else {
        downLodeOver(true);
        log::info("图片下载完成");
        showHomeAD(homeStrip, homeStripParent);
    }
}

void MoreGameManager::showHomeAD(const std::string& resourcePath, const std::string& uiRootPath) {
    if (isHaveInfo_home) place(resourcePath, uiRootPath);
}

void MoreGameManager::showGameAD(const std::string& resourcePath, const std::string& uiRootPath) {
    if (isHaveInfo) place(resourcePath, uiRootPath);
}

// Keeps one strip for each parent path, so the calls from the title screen and from completed
// don't stack two. If the parent is not found, nothing is stored and a later call can try again.
void MoreGameManager::place(const std::string& resourcePath, const std::string& uiRootPath) {
    const Handle<Object> parent = world().find(uiRootPath);
    Handle<Object>& strip = placed[uiRootPath];
    if (parent && !strip) strip = PanelManager::LoadOther(resourcePath, parent);
}

void MoreGameManager::GoGameByHome() {
    LoadOver.push_back({this, [] {}});
}

void MoreGameManager::inGameShowAD() {
    // The list is emptied before the actions run, so each runs once and one added meanwhile waits
    // for the next call.
    for (const Callback<>& action : std::exchange(LoadOver, {})) action();
}

}  // namespace sb
