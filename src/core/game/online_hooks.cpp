/*
 * Covers what leads out of the game or depends on the device: the store page, the ad timer, the
 * language check and the version file. Flags and addresses come from GameManager's static fields,
 * which must be set before these calls. The ad timer is started through loadOver, and UploadConfig
 * runs as a task that fills `updata_apkURL` when its reply has an address.
 */
#include <ctime>
#include <utility>

#include "core/game/game_manager.h"
#include "core/game/version_file.h"
#include "core/panels/panel_manager.h"
#include "core/time/timers.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/fetch.h"
#include "engine/tasks/task.h"

namespace sb {

std::string cacheStamp() {
    const std::time_t now = gameClock().unixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    char digits[32];
    // strftime returns the length written, here 14 digits, which bounds the string. The hour is on
    // the twelve-hour clock, so 15:07:09 ends the stamp with 030709.
    return {digits, std::strftime(digits, sizeof digits, "%Y%M%d%I%M%S", &local)};
}

std::string versionFileUrl() {
    if (GameManager::updataURL.empty()) return {};
    return fmt::format("{}/{}.txt?v={}", GameManager::updataURL, GameManager::GameID, cacheStamp());
}

void GameManager::goToPJ() {
    device().openUrl(settings().text("store_page"));
}

void GameManager::goToWB() {
    device().openUrl("");
}

void GameManager::moGame() {
    if (isChinaAPP) goToPJ();
}

// Opening the store page does not set this flag; SetPJState has to be called for that.
bool GameManager::GetPJState() {
    return prefs().getInt("hasPJ") == 1;
}

void GameManager::SetPJState() {
    prefs().setInt("hasPJ", 1);
}

bool GameManager::CanShowFirstTip() {
    return GetPJState() && prefs().getInt("lookVedio") == 1;
}

void GameManager::lookVedioAD() {
    prefs().setInt("lookVedioAD_time", prefs().getInt("lookVedioAD_time") + 1);
}

void GameManager::loadOver() {
    if (!是否是审核包) upDataADTime();
}

void GameManager::upDataADTime() {
    // Stopping the old timer first keeps a repeated call from leaving two running, of which
    // `TimerID` could name only one.
    levelGameScene();
    const auto period = static_cast<float>(showADTimes);
    TimerID = timerManager::addTimer(period, period, {this, &GameManager::showNextAD});
}

void GameManager::levelGameScene() {
    timerManager::cancelTimer(std::exchange(TimerID, 0));
}

Task GameManager::requestNextAD() {
    co_await seconds(10);
}

bool GameManager::IsConentNet() {
    return device().networkReachable();
}

bool GameManager::checkInChina() {
    // This goes by the device's language, not by its location.
    return device().language() == Language::Chinese || device().language() == Language::ChineseSimplified;
}

void GameManager::showChinaPanel() {
    prefs().setInt("isInChina", checkInChina());
    if (checkInChina()) showInChina();
}

void GameManager::showInChina() {
    PanelManager::openOnLayer("Prefabs/public/gotoChina", layer::ui);
}

Task GameManager::UploadConfig() {
    const std::string url = versionFileUrl();
    if (url.empty()) co_return;
    const HttpReply reply = co_await fetch({url});
    if (!reply.ok()) {
        // A failed request leaves the former download address in place.
        log::warning("{}", reply.error);
    } else if (const List<std::string> lines = split(reply.body, '\n'); lines.size() > 1) {
        // A lone line may still end in a line feed.
        if (!trimmed(lines[1]).empty()) updata_apkURL = trimmed(lines[1]);
    }
}

}  // namespace sb
