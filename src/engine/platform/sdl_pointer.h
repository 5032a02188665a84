#pragma once

#include <memory>

namespace sb {

template <auto release>
struct SdlRelease {
    void operator()(auto* thing) const { release(thing); }
};

/// Owns something that SDL made, and frees it with the given function.
template <class T, auto release>
using SdlPointer = std::unique_ptr<T, SdlRelease<release>>;

}  // namespace sb
