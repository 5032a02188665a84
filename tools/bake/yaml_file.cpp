/*
 * Loads one YAML source and offers checked access to its nodes. Each check that fails goes through
 * `failAt` with a file and line, so callers can use what they get back without testing it again.
 * `allowKeys` builds on `map`, and the places all come from the node's mark by way of `at`.
 */
#include "bake/yaml_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/problems.h"
#include "engine/base/strings.h"

namespace sb::bake {

YamlFile::YamlFile(Source source) : source_(std::move(source)) {
    try {
        root_ = YAML::Load(readFile(source_.path));
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0, people from 1.
        failAt(source_.at(error.mark.line + 1), "{}", error.msg);
    }
}

std::string YamlFile::at(const YAML::Node& node) const {
    return source_.at(lineOf(node));
}

YAML::Node YamlFile::map(const YAML::Node& node) const {
    // Null passes, so a section heading with nothing beneath it reads as an empty map.
    if (!node.IsMap() && !node.IsNull()) failAt(at(node), "expected `key: value` pairs");
    return node;
}

void YamlFile::allowKeys(const YAML::Node& node, std::initializer_list<std::string_view> keys) const {
    // Iterating shows both members of a doubled key, while a lookup by key would yield just one
    // and hide the other.
    std::set<std::string> seen;
    for (const auto& member : map(node)) {
        const std::string& key = member.first.Scalar();
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            // In `{en: Yes, sir}` the comma ends the value and "sir" becomes a key without one,
            // hence the hint for a null member.
            failAt(at(member.first), "unknown key \"{}\" (known: {}){}", key, fmt::join(keys, ", "),
                   member.second.IsNull() ? "; quote a text that holds a comma" : "");
        }
        if (!seen.insert(key).second) failAt(at(member.first), "\"{}\" is given twice", key);
    }
}

std::string YamlFile::text(const YAML::Node& node, const std::string& key) const {
    const YAML::Node value = node[key];
    if (!value || !value.IsScalar() || value.Scalar().empty()) failAt(at(node), "\"{}\" is missing", key);
    return value.Scalar();
}

int YamlFile::integer(const YAML::Node& node, int least) const {
    const auto value = parseInt(node.Scalar());
    if (!value || *value < least) {
        failAt(at(node), "\"{}\" is not a whole number from {} up", node.Scalar(), least);
    }
    return *value;
}

// The fallback stands in only for an absent key; a value that does not parse is an error.
float YamlFile::number(const YAML::Node& node, const std::string& key, float fallback) const {
    if (!node[key]) return fallback;
    const auto value = parseFloat(node[key].Scalar());
    if (!value) failAt(at(node[key]), "\"{}\" is not a number", key);
    return *value;
}

}  // namespace sb::bake
