#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sb::bake {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
/// A reader sees the old file or the new one, never half of it. Makes the folders on the way.
void writeFile(const Path& file, std::string_view bytes);
/// Every file under a folder that is not hidden, in a fixed order; none if there is no such folder.
std::vector<Path> filesUnder(const Path& folder);
/// SHA-256, in hexadecimal.
std::string digest(std::string_view bytes);

/// A file under the assets folder.
struct Source {
    Path path;
    std::string file;  ///< Relative to the assets folder.

    /// The name of the resource that it becomes.
    std::string name() const { return Path(file).replace_extension().string(); }
    /// "path:line", to start a message with.
    std::string at(int line) const { return path.string() + ":" + std::to_string(line); }
};

}  // namespace sb::bake
