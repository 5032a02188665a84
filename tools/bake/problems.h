#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/error.h"

namespace sb::bake {

/// An error whose message already says in which file and line it lies.
class PlacedError : public Error {
public:
    using Error::Error;
};

template <class... Args>
[[noreturn]] void failAt(const std::string& place, fmt::format_string<Args...> format, Args&&... args) {
    throw PlacedError(place + ": " + fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Collects the faults of a bake from all threads, so that one of them stops nothing else.
class Problems {
public:
    /// Runs a step and notes what it throws, at `place` unless the error knows better.
    void guard(const std::string& place, const std::function<void()>& step);
    std::vector<std::string> messages() const { return {messages_.begin(), messages_.end()}; }

private:
    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace sb::bake
