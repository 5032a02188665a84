#pragma once

#include <algorithm>
#include <initializer_list>

#include <yaml-cpp/yaml.h>

#include "bake/files.h"

namespace sb::bake {

/// A YAML source, read strictly: whatever is missing, doubled or unknown is an error at its line.
class YamlFile {
public:
    explicit YamlFile(Source source);

    const YAML::Node& root() const { return root_; }
    std::string at(const YAML::Node& node) const;
    /// The node's line, as `at` gives it.
    static int lineOf(const YAML::Node& node) { return std::max(node.Mark().line, 0) + 1; }
    const Source& source() const { return source_; }

    /// The node, which must be a map or nothing.
    YAML::Node map(const YAML::Node& node) const;
    /// Requires a map that has no keys but these, each at most once.
    void allowKeys(const YAML::Node& node, std::initializer_list<std::string_view> keys) const;
    /// A member that must be there and not be empty.
    std::string text(const YAML::Node& node, const std::string& key) const;
    int integer(const YAML::Node& node, int least) const;
    float number(const YAML::Node& node, const std::string& key, float fallback) const;

private:
    Source source_;
    YAML::Node root_;
};

}  // namespace sb::bake
