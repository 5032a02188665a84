/*
 * Fills the in-memory analytics record from the settings and the device's identifier.
 */
#include "services/analytics.h"

#include "engine/device/settings.h"
#include "engine/storage/save_package.h"

namespace sb {

void Analytics::start(std::string app, std::string channelName) {
    appId = std::move(app);
    channel = std::move(channelName);
}

std::string Analytics::deviceId() const {
    return deviceIdentifier();
}

Analytics::Account& Analytics::setAccount(std::string id) {
    // Replaces the whole account, so its type falls back to Unset and must be set afterwards.
    return account_ = {std::move(id)};
}

AnalyticsController::AnalyticsController(Analytics& service) {
    service.start(settings().text("analytics_app_id"), settings().text("analytics_channel"));
    // Points into the service, which must therefore outlive this controller.
    account = &service.setAccount(service.deviceId());
    account->type = Analytics::Account::Type::Anonymous;
}

}  // namespace sb
