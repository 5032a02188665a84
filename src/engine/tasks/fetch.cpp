/*
 * Sends a GET request and lets a task wait until the callback fills the slot they share.
 */
#include "engine/tasks/fetch.h"

#include "engine/net/http.h"

namespace sb {

WaitForReply::WaitForReply(HttpRequest request) {
    http().get(std::move(request), [slot = reply_](const HttpReply& reply) { *slot = reply; });
}

WaitForReply fetch(HttpRequest request) {
    return WaitForReply(std::move(request));
}

}  // namespace sb
