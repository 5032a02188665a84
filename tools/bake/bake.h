#pragma once

#include <functional>

#include "bake/files.h"

namespace sb::bake {

/// Marks a folder as a resource tree. It holds the state of the last bake if that found no fault, and is
/// empty while a bake runs and after one that failed, when some of the tree may be older than its sources.
inline constexpr const char* stampFile = ".baked";

struct Options {
    Path assets;
    Path out;
    Path cache;
    Path code;       ///< A folder of C++ whose texts the fonts must cover too.
    Path overlayOf;  ///< Assets that these add to: their props are shared, and fonts and tables left to them.
    std::function<void(int done, int total)> progress;
};

struct Outcome {
    std::vector<std::string> problems;
    int made = 0;  ///< Results that the cache did not have.
};

/// Brings a resource tree up to date. Whatever is sound is baked, even if other sources are not.
Outcome bakeAll(const Options& options);

}  // namespace sb::bake
