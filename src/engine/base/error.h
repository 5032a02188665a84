#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace sb {

/// A fault that ends the current handler. The engine logs it and carries on with the next one.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace sb
