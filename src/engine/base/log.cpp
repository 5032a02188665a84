#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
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

void write(const Entry& entry) noexcept {
    try {
        // A listener may log, or end itself or another listener, while it hears.
        for (Listener* listener : std::vector(listeners())) {
            if (!isListening(listener) || listener->hearing_) continue;
            listener->hearing_ = true;
            try {
                std::function(listener->hear_)(entry);
            } catch (...) {
                // A line that cannot be written, to a full disk or a closed stream, costs nothing.
            }
            if (isListening(listener)) listener->hearing_ = false;
        }
    } catch (...) {
        // Out of memory for the copy of the list: the entry is lost, not the game.
    }
}

void print(std::FILE* stream, std::string_view line) noexcept {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

std::string describe(const Entry& entry) {
    constexpr const char* names[] = {"info", "warning", "error", "error"};
    const char* level = names[static_cast<int>(entry.level)];
    if (entry.where.empty()) return fmt::format("{}: {}", level, entry.message);
    return fmt::format("{}: {}: {}", level, entry.where, entry.message);
}

}  // namespace sb::log
