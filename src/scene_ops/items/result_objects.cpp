/*
 * Puts an object at the head of a completion's list, picked by an item's place in a table.
 */
#include "scene_ops/items/result_objects.h"

namespace sb {

void setFirst(List<Handle<Object>>& list, Handle<Object> entry) {
    if (list.empty()) list.resize(1);
    list.front() = entry;
}

void ResultTable::choose(const std::string& item, List<Handle<Object>>& list) const {
    const int index = items.indexOf(item);
    if (index < 0) return;
    // With four items and three results, the fourth item has index 3: that is logged and the list
    // stays unchanged.
    if (!results.hasIndex(index)) return log::error("there is no result object for \"{}\"", item);
    setFirst(list, results[index]);
}

void ResultTable::require(ContentReport& report, const List<std::string>& names) const {
    for (const std::string& name : names) {
        const int index = items.indexOf(name);
        // Names outside the table pass; an entry that exists but is empty is reported.
        report.require(index < 0 || (results.hasIndex(index) && results[index]),
                       fmt::format("there is no result object for \"{}\"", name));
    }
}

const List<std::string>& powders() {
    static const List<std::string> names{"s1_fmh1", "s1_fmhei1", "s1_fmhuang1", "s1_fmq1"};
    return names;
}

}  // namespace sb
