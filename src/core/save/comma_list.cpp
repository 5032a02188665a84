/*
 * Splits, filters and joins comma-separated text, first on plain strings and then on a list held
 * in the preferences, whose entries may themselves be keys of other preferences.
 */
#include "core/save/comma_list.h"

#include "engine/base/strings.h"
#include "engine/storage/preferences.h"

namespace sb::commaList {

bool has(std::string_view list, std::string_view name) {
    return !name.empty() && split(list, ',').contains(name);
}

std::string appended(std::string_view list, std::string_view name) {
    // Duplicates are not checked here: "a,b" with "b" becomes "a,b,b", so a caller that wants
    // unique names asks has() first.
    return std::string(list).append(list.empty() ? "" : ",").append(name);
}

std::string without(std::string_view list, std::string_view name) {
    List<std::string> entries = split(list, ',');
    // Every match goes, so "a,b,a" without "a" leaves "b".
    entries.removeIf([name](const std::string& entry) { return entry == name; });
    return join(entries, ",");
}

List<std::string> entriesOfPreference(std::string_view listKey) {
    List<std::string> entries = split(prefs().getString(listKey), ',');
    entries.removeIf([](const std::string& entry) { return entry.empty(); });
    return entries;
}

bool registerInPreference(std::string_view listKey, std::string_view name) {
    const std::string list = prefs().getString(listKey);
    if (name.empty() || has(list, name)) return false;
    prefs().setString(listKey, appended(list, name));
    return true;
}

void deleteListedPreferences(std::string_view listKey) {
    // The listed keys go before the list, which is what names them.
    for (const std::string& key : entriesOfPreference(listKey)) prefs().remove(key);
    prefs().remove(listKey);
}

}  // namespace sb::commaList
