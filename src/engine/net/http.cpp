/*
 * Fetches over HTTP on a thread of its own and hands the replies back on the main thread. A
 * request gets a number that ties its callback to its reply. It is either answered on the spot,
 * for a bad request or a responder, or passed to the worker, whose thread drives curl. The two
 * threads meet only in the worker's two guarded containers, its stop flag and curl's wakeup.
 */
#include "engine/net/http.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/net/http_transfer.h"
#include "engine/net/url.h"

namespace sb {

/// The one thread that runs all transfers side by side.
class HttpWorker {
public:
    HttpWorker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, mostConnections);
        // Started last, since the thread uses `multi_` and every other member at once.
        thread_ = std::thread([this] { run(); });
    }

    ~HttpWorker() {
        // The flag goes up before the wakeup, so the woken thread sees it. `running_` belongs to
        // the thread until the join, and its handles must leave `multi_` before that is cleaned
        // up.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& entry : running_) curl_multi_remove_handle(multi_, entry.first);
        curl_multi_cleanup(multi_);
    }

    void start(std::unique_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // Ends the thread's sleep, which could otherwise hold the request up for as long as a
        // minute.
        curl_multi_wakeup(multi_);
    }

    void moveRepliesTo(std::map<int, HttpReply>& replies) {
        const std::lock_guard lock(mutex_);
        replies.merge(finished_);
    }

private:
    /// A list of a thousand icons must not use up the descriptors that saving needs.
    static constexpr long mostConnections = 16;
    static constexpr int longestSleepMilliseconds = 60'000;

    void run() {
        while (!stopping_) {
            admitWaiting();
            int unused = 0;
            curl_multi_perform(multi_, &unused);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &unused)) {
                // Removing the handle makes `message` invalid, so its fields are passed by value.
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, longestSleepMilliseconds, nullptr);
        }
    }

    void admitWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : waiting_) {
            if (CURL* handle = transfer->handle(); curl_multi_add_handle(multi_, handle) == CURLM_OK) {
                running_[handle] = std::move(transfer);
            } else {
                // A transfer that curl will not take still yields a reply, or its callback would
                // wait for ever.
                finished_[transfer->id()] = transfer->finish(CURLE_FAILED_INIT);
            }
        }
        waiting_.clear();
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi_, handle);
        const auto transfer = std::move(running_.extract(handle).mapped());
        // Declared after `transfer`, so the lock is released before the transfer is destroyed.
        const std::lock_guard lock(mutex_);
        finished_[transfer->id()] = transfer->finish(result);
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;  ///< The thread's own.
    std::atomic<bool> stopping_ = false;
    std::thread thread_;

    std::mutex mutex_;  ///< Guards the members below.
    std::vector<std::unique_ptr<HttpTransfer>> waiting_;
    std::map<int, HttpReply> finished_;
};

namespace {

bool hasLineBreak(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

Http::Http(HttpLimits limits) : limits_(limits) {}

Http::~Http() = default;

// Even a reply that is known at once waits in `finished_`, so the callback never runs inside this
// call.
void Http::get(HttpRequest request, Callback callback) {
    const int id = ++lastId_;
    callbacks_[id] = std::move(callback);
    if (!isWebAddress(request.url)) {
        finished_[id].error = "Not an http or https address";
    } else if (hasLineBreak(request.headers)) {
        finished_[id].error = "A request header holds a line break";
    } else if (responder_) {
        finished_[id] = responder_(request);
    } else {
        if (!worker_) worker_ = std::make_unique<HttpWorker>();
        worker_->start(std::make_unique<HttpTransfer>(id, request, limits_));
    }
}

void Http::poll() {
    if (callbacks_.empty()) return;
    if (worker_) worker_->moveRepliesTo(finished_);
    // The replies are taken out first: a callback may call `get`, and an answer that this yields
    // at once waits for the next `poll`.
    for (const auto& [id, reply] : std::exchange(finished_, {})) {
        // Taken out before the call, so `pending` no longer counts it and the callback may change
        // the map.
        const Callback callback = std::move(callbacks_.extract(id).mapped());
        try {
            callback(reply);
        } catch (const std::exception& error) {
            log::write({log::Level::Exception, error.what(), "an HTTP callback"});
        }
    }
}

}  // namespace sb
