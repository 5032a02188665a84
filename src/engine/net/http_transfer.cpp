/*
 * Carries one GET through a curl handle. The constructor sets it up, curl then calls the two
 * receivers as bytes arrive, and `finish` turns the outcome into a reply. Curl holds the object's
 * address, so it must not move meanwhile, and `finish` gives the reply away, so it is called once.
 */
#include "engine/net/http_transfer.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace sb {

HttpTransfer::HttpTransfer(int id, const HttpRequest& request, const HttpLimits& limits)
    : id_(id), bodyBytesLeft_(limits.bodyBytes) {
    for (const auto& [name, value] : request.headers) {
        requestHeaders_ = curl_slist_append(requestHeaders_, (name + ": " + value).c_str());
    }
    // `curl_easy_setopt` is variadic and reads numbers as `long`, hence `1L` and `long{...}` in
    // the calls below.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, requestHeaders_);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, long{limits.redirects});
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, long{limits.connectMilliseconds});
    set(CURLOPT_TIMEOUT_MS, long{limits.totalMilliseconds});
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a name lookup that is under way.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &receiveHeader);
    set(CURLOPT_HEADERDATA, this);
}

HttpTransfer::~HttpTransfer() {
    // Curl does not copy the header list, so the handle goes first.
    curl_easy_cleanup(handle_);
    curl_slist_free_all(requestHeaders_);
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Makes curl stop with `CURLE_WRITE_ERROR`, which `finish` reports as too large. Comparing
    // before subtracting keeps the unsigned count from wrapping.
    if (count > self.bodyBytesLeft_) return CURL_WRITEFUNC_ERROR;
    self.bodyBytesLeft_ -= count;
    self.reply_.body.append(bytes, count);
    return count;
}

std::size_t HttpTransfer::receiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // This allowance is not renewed after a redirect.
    if (count > self.headerBytesLeft_) return CURL_WRITEFUNC_ERROR;
    self.headerBytesLeft_ -= count;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        self.reply_.headers.clear();  // Those so far were a redirect's.
    } else if (const auto colon = line.find(':'); colon != line.npos) {
        // Only the first colon divides, as a value may hold more. A repeated name keeps its last
        // value.
        self.reply_.headers[lowerCase(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    }
    return count;
}

HttpReply HttpTransfer::finish(CURLcode result) {
    // Both failures return a fresh reply, without the part that had arrived.
    if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    // A 404 keeps its body and headers beside the error.
    if (status >= 400) reply_.error = fmt::format("HTTP status {}", status);
    return std::move(reply_);
}

}  // namespace sb
