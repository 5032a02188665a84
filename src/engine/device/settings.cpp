/*
 * Lays a flat YAML map of texts over the defaults given at construction. A file is checked and
 * read whole, and its bytes are parsed as if they had come from memory. The pairs gather in a map
 * of their own and reach `values_` only after the last has passed, so a failure leaves the earlier
 * values standing. No call here adds a key.
 */
#include "engine/device/settings.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/strings.h"

namespace sb {
namespace {

// 65536 bytes; a file of exactly that size still loads.
constexpr std::size_t largestFile = std::size_t{64} << 10;

[[noreturn]] void failAt(std::string_view source, const YAML::Mark& mark, std::string_view problem) {
    // yaml-cpp counts lines from 0. Line breaks in the problem become spaces to keep the message
    // on one line.
    fail("{}:{}: {}", source, mark.line + 1, replaced(problem, "\n", " "));
}

YAML::Node parse(std::string_view yaml, std::string_view source) {
    try {
        return YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& error) {
        failAt(source, error.mark, error.msg);
    }
}

}  // namespace

void Settings::loadFile(const std::string& path) {
    // Non-blocking, so that a pipe given as the file ends the start at once instead of waiting for ever.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // Runs however the function is left, also when `fail` throws. The pointer is never null, so
    // the deleter itself must check for a failed `open`.
    const std::unique_ptr<const int, void (*)(const int*)> closer(&file, [](const int* open) {
        if (*open >= 0) close(*open);
    });
    struct stat status;
    if (file < 0 || fstat(file, &status) != 0)
        fail("cannot read the settings file {}: {}", path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) fail("the settings file {} is not a file", path);
    // The one spare byte tells a file that is too large from one that just fits.
    std::string yaml(largestFile + 1, '\0');
    std::size_t done = 0;
    while (done < yaml.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file, yaml.data() + done, yaml.size() - done));
        if (count < 0) fail("cannot read the settings file {}: {}", path, std::strerror(errno));
        if (count == 0) break;
        done += count;
    }
    if (done > largestFile) fail("{} is too large for a settings file", path);
    yaml.resize(done);
    load(yaml, path);
}

void Settings::load(std::string_view yaml, std::string_view source) {
    const YAML::Node root = parse(yaml, source);
    // An empty file, or one of comments alone, changes nothing.
    if (root.IsNull()) return;
    if (!root.IsMap()) failAt(source, root.Mark(), "settings are lines of \"key: value\"");

    Values loaded;
    for (const auto& entry : root) {
        const std::string& key = entry.first.Scalar();
        const auto refuse = [&](std::string_view problem) {
            failAt(source, entry.first.Mark(), fmt::format("\"{}\" {}", key, problem));
        };
        if (!values_.contains(key)) refuse("is not a setting");
        // A key with nothing after it passes, and gives an empty text.
        if (!entry.second.IsScalar() && !entry.second.IsNull()) refuse("takes one text");
        if (!loaded.emplace(key, entry.second.Scalar()).second) refuse("is given twice");
    }
    for (auto& [key, value] : loaded) values_[key] = std::move(value);
}

const std::string& Settings::text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) fail("\"{}\" is not a setting", key);
    return found->second;
}

void Settings::set(std::string_view key, std::string value) {
    // `text` has already refused an unknown key, so `find` succeeds here.
    if (text(key) != value) values_.find(key)->second = std::move(value);
}

}  // namespace sb
