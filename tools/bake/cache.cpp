#include "bake/cache.h"

#include <cstdlib>

#include "engine/base/error.h"

namespace sb::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this whenever the same inputs come to give another result.
constexpr std::string_view revision = "1";

}  // namespace

Path Cache::entry(std::string_view inputs, const std::function<void(const Path&)>& make) {
    const std::string key = digest(inputs);
    const Path entry = folder_ / revision / key.substr(0, 2) / key.substr(2);
    if (fs::exists(entry)) return entry;

    fs::create_directories(entry.parent_path());
    std::string draft = entry.string() + ".XXXXXX";
    if (!mkdtemp(draft.data())) fail("cannot write to {}", folder_.string());
    try {
        make(draft);
    } catch (...) {
        fs::remove_all(draft);
        throw;
    }
    ++misses_;

    // An entry appears whole. If another bake was quicker, its entry is as good as ours.
    fs::permissions(draft, fs::status(entry.parent_path()).permissions());
    std::error_code error;
    fs::rename(draft, entry, error);
    if (error) fs::remove_all(draft);
    if (!fs::exists(entry)) fail("cannot write to {}: {}", folder_.string(), error.message());
    return entry;
}

}  // namespace sb::bake
