#pragma once

#include <memory>
#include <optional>

#include "engine/net/http_message.h"
#include "engine/tasks/task.h"

namespace sb {

/// A wait for the reply to a request, which it sends at once.
class [[nodiscard]] WaitForReply final : public Wait {
public:
    explicit WaitForReply(HttpRequest request);

    bool over() const override { return reply_->has_value(); }
    HttpReply await_resume() const { return std::move(**reply_); }

private:
    /// Shared, because the reply may come after the task is gone.
    std::shared_ptr<std::optional<HttpReply>> reply_ = std::make_shared<std::optional<HttpReply>>();
};

/// `const HttpReply reply = co_await fetch({url});`. A failure is a reply that is not `ok`.
WaitForReply fetch(HttpRequest request);

}  // namespace sb
