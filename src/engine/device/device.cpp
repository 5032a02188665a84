/*
 * Connects the game to the desktop: opens addresses through `xdg-open`, looks for a running
 * network interface and finds the folder for saves. Addresses pass a scheme check before they
 * reach the opener, so the check also holds for an opener that the game has set.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace sb {
namespace {

/// The address is one argument of the opener: no shell ever sees it.
void openOnDesktop(std::string url) {
    char program[] = "xdg-open";
    char* const arguments[] = {program, url.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` returns the error number instead of setting `errno`. A started child has to
    // be waited for, or it would stay a zombie once it ends.
    if (const int error = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ)) {
        log::warning("cannot open {}: {}: {}", url, program, std::strerror(error));
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Device::Device() : language_(systemLanguage()), opener_(openOnDesktop) {}

void Device::setStoreScheme(std::string scheme) {
    constexpr std::string_view storeSchemes[] = {"market", "itms-apps",   "itms-appss",
                                                 "amzn",   "samsungapps", "appmarket"};
    // Cleared first, so a refused scheme leaves none behind rather than the previous one.
    storeScheme_.clear();
    if (scheme.empty()) return;
    if (std::ranges::find(storeSchemes, lowerCase(scheme)) == std::end(storeSchemes)) {
        log::warning("\"{}\" is not the scheme of an app store; store links are not opened", scheme);
        return;
    }
    storeScheme_ = std::move(scheme);
}

bool Device::networkReachable() const {
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, the answer is yes.
    if (getifaddrs(&interfaces) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Both bits are masked but only one may be set: a running loopback yields both and fails
        // the test, any other running interface yields IFF_RUNNING alone and passes.
        reachable |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

bool Device::openUrl(const std::string& url) {
    if (url.empty()) return false;
    if (!isWebAddress(url) && !hasScheme(url, storeScheme_)) {
        log::warning("refused to open an address that is neither a web page nor a store page");
        return false;
    }
    opener_(url);
    return true;
}

std::string defaultDataFolder(std::string_view applicationName) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask. With HOME as /home/me, "demo" then
    // gives /home/me/.local/share/demo. The folder is not created here.
    if (data && *data == '/') return fmt::format("{}/{}", data, applicationName);
    const char* home = std::getenv("HOME");
    if (!home || !*home) fail("there is no folder for saves: neither XDG_DATA_HOME nor HOME is set");
    return fmt::format("{}/.local/share/{}", home, applicationName);
}

}  // namespace sb
