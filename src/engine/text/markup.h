#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

// Texts may colour a stretch with `<color=#rrggbb>` ... `</color>`. Anything else that looks like a tag
// is shown as it stands.
namespace sb {

/// A character that the reader sees.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;  ///< Nothing outside every tag.
};

std::vector<MarkedCharacter> parseMarkup(std::string_view text);

/// The number of characters, tags not counted.
int visibleLength(std::string_view text);
/// The first `count` characters, with their tags whole and closed.
std::string visiblePrefix(std::string_view text, int count);
std::string withoutTags(std::string_view text);

}  // namespace sb
