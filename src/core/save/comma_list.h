#pragma once

#include <string>
#include <string_view>

/// Names joined by commas, the form of every list in both stores. Only whole entries ever match.
namespace sb::commaList {

bool has(std::string_view list, std::string_view name);
std::string appended(std::string_view list, std::string_view name);
std::string without(std::string_view list, std::string_view name);

/// Deletes every preference that the list under this key names, and then the list.
void deleteListedPreferences(std::string_view listKey);

}  // namespace sb::commaList
