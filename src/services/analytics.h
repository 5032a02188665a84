#pragma once

#include <string>

namespace sb {

/// Stands in for an analytics service. It keeps what it is told in memory and sends nothing anywhere.
class Analytics {
public:
    struct Account {
        enum class Type { Unset, Anonymous };

        std::string id;
        Type type = Type::Unset;
    };

    std::string appId;  ///< Empty until it is started.
    std::string channel;

    void start(std::string app, std::string channelName);
    std::string deviceId() const;
    Account& setAccount(std::string id);
    const Account& account() const { return account_; }

private:
    Account account_;
};

/// Starts the analytics and registers the device as an anonymous account. The game constructs none.
class AnalyticsController {
public:
    explicit AnalyticsController(Analytics& service);

private:
    Analytics::Account* account;
};

}  // namespace sb
