// Every item has a usable name, its texts and an icon.

#include "core/text/text_tables.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "playtest/check/content_check.h"
#include "playtest/game/inspect.h"

namespace sb {
namespace {

/// One that both the bar and the plain viewer find, which "wpl" alone is not. In a level of 0, any level's
/// own icon will do.
bool hasIcon(const std::string& item, int level) {
    // The folder and the item's name make the whole resource name, so "key" in item3 is looked up
    // as "item3/key".
    const auto isIn = [&](const std::string& folder) {
        return resources().has(ResourceKind::Picture, folder + "/" + item);
    };
    for (int other = 1; other <= 16; ++other) {
        // For level 3 only item1 and item3 are searched, while level 0 accepts item1 to item16.
        if ((level == 0 || other == 1 || other == level) && isIn(fmt::format("item{}", other))) return true;
    }
    return false;
}

// Fields are looked up by name on whatever class the component has, so one renamed in its class
// drops out of this check without an error.
List<std::string> itemsNamedBy(const Component& component) {
    List<std::string> items;
    for (const char* field : {"GetItemName", "useItems", "overGetItemNameList", "overDesotryItemNameList"}) {
        const auto* list = findField<List<std::string>>(component, field);
        const auto* commaList = findField<std::string>(component, field);
        // A field has one type, so at most one of the two pointers is set. A list is joined and
        // split again because an entry may itself hold commas: {"a,b", "c"} gives a, b and c.
        for (const std::string& item : list        ? split(join(*list, ","), ',')
                                       : commaList ? split(*commaList, ',')
                                                   : List<std::string>()) {
            if (!item.empty() && item != "null") items.push_back(item);
        }
    }
    return items;
}

// The first loop has to finish before the second, which looks up the names used by templates in
// the set that the first one fills.
void checkItems(const Content& content, Findings& findings) {
    std::set<std::string> known;
    for (const Json& row : tableRows("Data/itemPro", "道具Id")) {
        const std::string item = row["道具Id"].text();
        known.insert(item);
        const std::string place = content.textPlaces.of("Data/itemPro", item, "en");
        const std::string where = place.empty() ? "item " + item : place + ": item " + item;
        if (!hasIcon(item, 0)) findings.add(where, "it has no icon under item1/ or its level's folder");
        // itemsNamedBy would split a name at its comma and would skip an item called "null".
        if (item == "item" || item.find_first_of(",|") != item.npos || contains(item, "null")) {
            findings.add(where, "an item cannot be named \"item\", or hold \",\", \"|\" or \"null\"");
        }
    }
    for (const BuiltTemplate& built : content.templates) {
        for (const Component& component : built.top->getAllBelow<Component>()) {
            for (const std::string& item : itemsNamedBy(component)) {
                const std::string where = built.placeOf(component.object());
                if (!known.contains(item))
                    findings.add(where, fmt::format("the item \"{}\" has no texts", item));
                // This is stricter than the test on the table's rows: an icon that lies only in
                // item5 satisfies that one, but not a template of level 3 that names the item.
                if (!hasIcon(item, built.level()))
                    findings.add(where, fmt::format("the item \"{}\" has no icon", item));
            }
        }
    }
}

const AddRule added(checkItems);

}  // namespace
}  // namespace sb
