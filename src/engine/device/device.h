#pragma once

#include <functional>
#include <string>

#include "engine/base/service.h"
#include "engine/device/language.h"

namespace sb {

/// What the game asks of the machine it runs on.
class Device : public Service<Device> {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    /// Starts with the system's language and opens addresses on the desktop.
    Device();

    Language language() const { return language_; }
    void setLanguage(Language language) { language_ = language; }

    /// Opens an http(s) address or one of the store's scheme, and says whether it was one. An empty
    /// address is passed over; any other is refused with a warning.
    bool openUrl(const std::string& url);
    /// Without the colon. None by default.
    /// Only the scheme of an app store, such as "market": one that the browser reads files or runs code
    /// with is refused, and the store's links with it.
    void setStoreScheme(std::string scheme);
    /// Receives the accepted addresses in place of the desktop.
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    /// Whether any network interface but the loopback is up.
    bool networkReachable() const;

    /// Asks the main loop to end after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    Language language_;
    UrlOpener opener_;
    std::string storeScheme_;
    bool quitRequested_ = false;
};

inline Device& device() {
    return Device::current();
}

/// The folder of that name in the user's XDG data folder. An `Error` if the user has no home.
std::string defaultDataFolder(std::string_view applicationName);

}  // namespace sb
