#pragma once

#include <curl/curl.h>

#include "engine/net/http_message.h"

namespace sb {

/// One request as libcurl sees it, with our limits on it, and the reply as it arrives.
class HttpTransfer {
public:
    HttpTransfer(int id, const HttpRequest& request, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    int id() const { return id_; }
    CURL* handle() const { return handle_; }
    HttpReply finish(CURLcode result);

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t receiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    int id_;
    CURL* handle_ = curl_easy_init();
    curl_slist* requestHeaders_ = nullptr;
    std::size_t bodyBytesLeft_;
    std::size_t headerBytesLeft_ = std::size_t{64} << 10;
    HttpReply reply_;
};

}  // namespace sb
