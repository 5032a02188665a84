#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace sb {

/// A date and time of day on the device's clock. The default is the earliest there is, and means "unknown".
struct LocalTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

/// Looks up the time, the device's public address and where an address lies, at the services that the
/// settings name. Each calls back once, in a later frame, and with the empty value after any failure.
class NetworkManager {
public:
    static void GetTimeAsync(Callback<LocalTime> done);
    /// As the service sends it, with any line break.
    static void GetIP(Callback<std::string> done);
    /// Anything but an IP address, blanks around it aside, fails without a request.
    static void GetLocationCode(const std::string& ip, Callback<std::string> done);
};

}  // namespace sb
