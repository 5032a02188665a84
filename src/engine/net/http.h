#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/base/service.h"
#include "engine/net/http_message.h"

namespace sb {

class HttpWorker;

/// HTTP GET off the main thread. It costs nothing until the first request.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(const HttpReply&)>;
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    explicit Http(HttpLimits limits = {});
    /// Abandons the requests under way; their callbacks never run.
    ~Http();

    /// The callback runs once, from a later `poll`. An address that is not http(s) fails without a request.
    void get(HttpRequest request, Callback callback);
    /// Runs the callbacks of the finished requests: once a frame, on the main thread.
    void poll();
    /// How many callbacks have yet to run.
    int pending() const { return static_cast<int>(callbacks_.size()); }
    /// Answers in place of the network, for tools. An empty one gives the network back.
    void setResponder(Responder responder) { responder_ = std::move(responder); }

private:
    HttpLimits limits_;
    Responder responder_;
    int lastId_ = 0;
    std::map<int, Callback> callbacks_;
    std::map<int, HttpReply> finished_;
    std::unique_ptr<HttpWorker> worker_;
};

inline Http& http() {
    return Http::current();
}

}  // namespace sb
