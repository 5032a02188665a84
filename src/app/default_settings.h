#pragma once

#include "engine/device/settings.h"

namespace sb {

/// Every setting there is. While an address is empty, the game leaves out what needs it.
inline Settings::Values defaultSettings() {
    return {
        {"store_page", ""},        // Opened by the rating buttons.
        {"store_scheme", ""},      // An app store's scheme, such as market, without the colon.
        {"social_page", ""},       // The maker's page on a social network.
        {"home_page", ""},         // The maker's web site.
        {"game_info_server", ""},  // Says whether the title screen shows other games. Ends with "/".
        {"promotion_server", ""},  // Has the lists of those games. Ends with "/".
        {"version_server", ""},    // Has the version file.
        {"date_source", ""},       // Any site whose replies carry a date.
        {"time_service", ""},      // Answers with the time in milliseconds.
        {"ip_echo", ""},           // Answers with the caller's address.
        {"geolocation", ""},       // Says where the address that is appended to it lies.
        // The analytics stand-in records these two and sends nothing.
        {"analytics_app_id", "7D51A6E3C2B94F08D7E6A15C3B2D9E47"},
        {"analytics_channel", "Test"},
    };
}

}  // namespace sb
