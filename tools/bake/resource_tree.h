#pragma once

#include <map>
#include <mutex>
#include <set>

#include "bake/files.h"

namespace sb::bake {

/// The folder that the game loads, and its index. Files that are already right stay untouched.
class ResourceTree {
public:
    explicit ResourceTree(Path root) : root_(std::move(root)) {}

    void copy(const Path& from, const std::string& file);
    void write(const std::string& file, std::string_view bytes);
    /// Adds a line to the index. `fields` starts with the file; `place` is where the name was given.
    void list(const std::string& kind, const std::string& name, const std::string& fields,
              const std::string& place);
    /// Writes the index and removes what earlier bakes have left.
    void finish();

    /// Whether a file of a resource root is the bake's to make and remove.
    static bool owns(const Path& file);

private:
    struct Line {
        std::string fields;
        std::string place;
    };

    void claim(const std::string& file);

    Path root_;
    std::mutex mutex_;
    std::set<std::string> files_;
    std::map<std::string, Line> index_;
};

}  // namespace sb::bake
