#pragma once

#include <atomic>
#include <functional>

#include "bake/files.h"

namespace sb::bake {

/// Keeps the results of slow steps under the digest of all that went into them. Bakes may share one.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// The folder with the results for `inputs`. If there is none yet, `make` fills an empty one.
    Path entry(std::string_view inputs, const std::function<void(const Path&)>& make);
    /// How many entries had to be made.
    int misses() const { return misses_; }

private:
    Path folder_;
    std::atomic<int> misses_ = 0;
};

}  // namespace sb::bake
