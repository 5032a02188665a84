#pragma once

#include <string>

namespace sb {

/// The local time as digits, to keep caches from answering a request. It has the minutes where the month
/// would be, which is good enough for that.
std::string cacheStamp();

/// Where the latest version code and the download address are; empty when no server is set.
std::string versionFileUrl();

}  // namespace sb
