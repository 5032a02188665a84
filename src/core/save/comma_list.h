#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"

/// Names joined by commas, the form of every list in both stores. Only whole entries ever match.
namespace sb::commaList {

bool has(std::string_view list, std::string_view name);
std::string appended(std::string_view list, std::string_view name);
std::string without(std::string_view list, std::string_view name);

/// The entries of the list under this key, without empty ones.
List<std::string> entriesOfPreference(std::string_view listKey);
/// Adds a name to the list under this key. False when it is empty or was there already.
bool registerInPreference(std::string_view listKey, std::string_view name);
/// Deletes every preference that the list under this key names, and then the list.
void deleteListedPreferences(std::string_view listKey);

}  // namespace sb::commaList
