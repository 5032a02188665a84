#pragma once

#include <memory>

namespace sb {

template <auto release>
struct Release {
    void operator()(auto* thing) const { release(thing); }
};

/// Owns something that a C library made, and frees it with that library's function.
template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

}  // namespace sb
