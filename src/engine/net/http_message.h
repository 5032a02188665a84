#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace sb {

using HttpHeaders = std::map<std::string, std::string>;

/// What to fetch.
struct HttpRequest {
    std::string url;
    HttpHeaders headers;
};

/// What came of a request.
struct HttpReply {
    int status = 0;     ///< 0 when no whole reply arrived.
    std::string error;  ///< Empty unless the request failed; a status from 400 up is a failure.
    std::string body;
    HttpHeaders headers;  ///< Names in lower case.

    bool ok() const { return error.empty(); }
    /// By its lower-case name; empty when missing.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

/// What a server may cost us.
struct HttpLimits {
    int connectMilliseconds = 10'000;
    int totalMilliseconds = 30'000;
    std::size_t bodyBytes = std::size_t{8} << 20;
    int redirects = 5;
};

}  // namespace sb
