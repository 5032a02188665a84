#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/base/list.h"

namespace sb {

/// A real HTTP server on loopback that serves the files that a test gives it, and 404 for the rest.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            requests_.push_back(request.target);
            if (handlers_.contains(request.path)) {
                const httplib::Server::Handler handler = handlers_[request.path];
                lock.unlock();
                return handler(request, response);
            }
            const auto file = files_.find(request.path);
            if (file != files_.end()) response.body = file->second;
            response.status = file != files_.end() ? 200 : 404;
        });
        server_.set_keep_alive_max_count(1);
        base_ = fmt::format("http://127.0.0.1:{}/", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    /// Ends with "/".
    const std::string& base() const { return base_; }
    void put(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex_);
        files_["/" + path] = std::move(body);
    }
    /// For a reply that is more than a body. It runs on the server's thread, in place of any file.
    void serve(const std::string& path, httplib::Server::Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers_["/" + path] = std::move(handler);
    }
    /// Each path with its query.
    List<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::string base_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, httplib::Server::Handler> handlers_;
    List<std::string> requests_;
};

}  // namespace sb
