/*
 * Gets the installed version code from the platform, fetches the version file and opens the update
 * panel if the file names a higher number. Control runs from getVersion() through the platform's
 * answer in onReqGetVersion() to checkVersion() and its task. A missing address, a failed request
 * or an unreadable line ends the run without a panel. The results stay in public fields, where the
 * panel picks them up.
 */
#include "services/version_check.h"

#include "core/game/singleton.h"
#include "core/game/version_file.h"
#include "core/panels/panel_manager.h"
#include "engine/base/strings.h"
#include "engine/tasks/fetch.h"
#include "services/excerpt.h"
#include "services/platform_bridge.h"

namespace sb {

SB_COMPONENT(WX_ZFB_PayManager);

void WX_ZFB_PayManager::describe(Schema<WX_ZFB_PayManager>& schema) {
    schema.method("onReqGetVersion", &WX_ZFB_PayManager::onReqGetVersion);
    schema.method("getVersion", &WX_ZFB_PayManager::getVersion);
    schema.method("checkVersion", &WX_ZFB_PayManager::checkVersion);
}

WX_ZFB_PayManager& WX_ZFB_PayManager::GetInstance() {
    return managerOnDemand(Instance, "WX_ZFB_PayManager");
}

void WX_ZFB_PayManager::onCreate() {
    Instance = this;
    object().keepAcrossScenes();
}

void WX_ZFB_PayManager::getVersion() {
    platformBridge::getVersion(*this);
}

void WX_ZFB_PayManager::onReqGetVersion(const std::string& code) {
    const std::optional<int> installed = parseInt(code);
    // An answer that is not a number leaves Version as it was and fetches nothing.
    if (!installed) return;
    Version = *installed;
    checkVersion();
}

void WX_ZFB_PayManager::checkVersion() {
    UploadConfig();
}

Task WX_ZFB_PayManager::UploadConfig() {
    const std::string url = versionFileUrl();
    if (url.empty()) co_return;
    const HttpReply reply = co_await fetch({url});
    if (!reply.ok()) co_return log::warning("{}", reply.error);

    // Only two lines count, and cutting up megabytes of further ones would stall the frame.
    const std::string_view file = reply.body;
    const std::size_t firstBreak = file.find('\n');
    const std::optional<int> latest = parseInt(file.substr(0, firstBreak));
    if (!latest) co_return log::warning("the version file has no version code: {}", excerpt(file));
    NewVersion = *latest;
    // Without a line break, npos + 1 would wrap round to 0, and the version line itself would pass
    // for the address.
    const std::string_view rest = firstBreak == file.npos ? "" : file.substr(firstBreak + 1);
    const std::string_view address = rest.substr(0, rest.find('\n'));
    if (trimmed(address).empty()) co_return log::warning("the version file has no download address");
    updataURL = address;
    // This comes last because the panel reads NewVersion and updataURL. With 12 installed, a file
    // that says 13 opens it and one that says 12 does not.
    if (Version < NewVersion) PanelManager::openOnLayer("Prefabs/public/upDataPanel", layer::ui);
}

}  // namespace sb
