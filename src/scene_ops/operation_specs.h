#pragma once

#include <optional>
#include <string>

// The short texts with which scene data points at saved state. What a text leaves out is taken from the
// place that is passed in. A malformed one gives nothing.

namespace sb {

struct Place {
    int level = 0;
    int scene = 0;
};

struct FlagAt {
    Place place;
    int index = 0;
};

struct NameAt {
    Place place;
    std::string name;
};

/// "index", "scene,index" or "ignored,scene,index".
std::optional<FlagAt> parseFlag(const std::string& text, Place own);
/// "level,scene,index".
std::optional<FlagAt> parseFlagOfAnyLevel(const std::string& text);
/// "name", "name,scene" or "name,scene,level".
std::optional<NameAt> parseName(const std::string& text, Place own);
/// The N of "folder/N".
std::optional<int> parseCabinet(const std::string& path);

}  // namespace sb
