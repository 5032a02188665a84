#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/list.h"

namespace sb {

/// Keeps empty parts, so the empty text gives one.
List<std::string> split(std::string_view text, char separator);
/// The same parts as views into the text, which must outlive them: for texts of thousands of lines.
List<std::string_view> splitViews(std::string_view text, char separator);
std::string join(const List<std::string>& parts, std::string_view separator);
std::string_view trimmed(std::string_view text);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
/// Changes the letters A to Z only, whatever the locale.
std::string lowerCase(std::string_view text);

/// Decimal whatever the locale and the leading zeros; blanks around the number are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

/// Like `parseInt`, but anything else is an `Error`: for numbers that scene data promises.
int toInt(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace sb
