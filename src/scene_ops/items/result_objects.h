#pragma once

#include <string>

#include "engine/scene/component.h"

// Some operations choose by an item what their completion opens: they replace the first entry of its list.

namespace sb {

/// Appends to an empty list.
void setFirst(List<Handle<Object>>& list, Handle<Object> entry);

/// One result object for each of some fixed items, in the same order.
struct ResultTable {
    const List<std::string>& items;
    const List<Handle<Object>>& results;

    /// Makes the item's result the first entry of the list. Any other name leaves the list as it is.
    void choose(const std::string& item, List<Handle<Object>>& list) const;
    /// For a content check: those of the names that are in the table have a result.
    void require(ContentReport& report, const List<std::string>& names) const;
};

/// The four coloured powders.
const List<std::string>& powders();

}  // namespace sb
