#include "engine/base/log.h"

#include <algorithm>
#include <vector>

namespace sb::log {
namespace {

std::vector<Listener*>& listeners() {
    static std::vector<Listener*> all;
    return all;
}

bool isListening(const Listener* listener) {
    return std::ranges::count(listeners(), listener) > 0;
}

}  // namespace

Listener::Listener(std::function<void(const Entry&)> hear) : hear_(std::move(hear)) {
    listeners().push_back(this);
}

Listener::~Listener() {
    std::erase(listeners(), this);
}

void write(const Entry& entry) {
    // A listener may log, or end itself or another listener, while it hears.
    for (Listener* listener : std::vector(listeners())) {
        if (!isListening(listener) || listener->hearing_) continue;
        listener->hearing_ = true;
        std::function(listener->hear_)(entry);
        if (isListening(listener)) listener->hearing_ = false;
    }
}

std::string describe(const Entry& entry) {
    constexpr const char* names[] = {"info", "warning", "error", "error"};
    const char* level = names[static_cast<int>(entry.level)];
    if (entry.where.empty()) return fmt::format("{}: {}", level, entry.message);
    return fmt::format("{}: {}: {}", level, entry.where, entry.message);
}

}  // namespace sb::log
