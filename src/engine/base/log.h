#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The log. Main thread only. An entry at level Error or above fails a test or a playtest.
namespace sb::log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level = Level::Info;
    std::string message;
    std::string where;  ///< The object and component whose handler failed, when known.
};

/// Hears every entry for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(const Entry& entry) noexcept;
    std::function<void(const Entry&)> hear_;
    bool hearing_ = false;
};

/// Never throws: a listener's failure is its own.
void write(const Entry& entry) noexcept;

/// The line and a line end, on a terminal or in a file, for as far as they go. Never throws.
void print(std::FILE* stream, std::string_view line) noexcept;

/// The entry as one line for a terminal.
std::string describe(const Entry& entry);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write({Level::Info, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write({Level::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write({Level::Error, fmt::vformat(format, fmt::make_format_args(args...))});
}

}  // namespace sb::log
