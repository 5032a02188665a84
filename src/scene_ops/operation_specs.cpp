/*
 * Splits the short texts into parts and converts the numbers, giving an empty optional when a part
 * is missing, superfluous or not a number. Flags are read from the end, where the index stands,
 * and names from the front, so optional parts can be left out on the other side.
 */
#include "scene_ops/operation_specs.h"

#include "engine/base/strings.h"

namespace sb {

// With own level 2 and scene 5, "12" gives scene 5, index 12.
std::optional<FlagAt> parseFlag(const std::string& text, Place own) {
    const List<std::string> parts = split(text, ',');
    const auto index = parseInt(parts.back());
    const auto scene = parts.size() > 1 ? parseInt(parts[parts.size() - 2]) : own.scene;
    if (parts.size() > 3 || !index || !scene) return std::nullopt;
    return FlagAt{{own.level, *scene}, *index};
}

std::optional<FlagAt> parseFlagOfAnyLevel(const std::string& text) {
    const List<std::string> parts = split(text, ',');
    const auto level = parseInt(parts.front());
    // The level is handed over as the own place, because `parseFlag` skips the first of three
    // parts.
    return parts.size() == 3 && level ? parseFlag(text, {*level, 0}) : std::nullopt;
}

std::optional<NameAt> parseName(const std::string& text, Place own) {
    const List<std::string> parts = split(text, ',');
    const auto scene = parts.size() > 1 ? parseInt(parts[1]) : own.scene;
    const auto level = parts.size() > 2 ? parseInt(parts[2]) : own.level;
    if (parts.size() > 3 || parts.front().empty() || !scene || !level) return std::nullopt;
    return NameAt{{*level, *scene}, parts.front()};
}

std::optional<int> parseCabinet(const std::string& path) {
    const List<std::string> parts = split(path, '/');
    // "a/4" gives 4; "a/b/4" gives nothing.
    return parts.size() == 2 ? parseInt(parts[1]) : std::nullopt;
}

}  // namespace sb
