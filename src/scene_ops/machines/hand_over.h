#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "scene_ops/operation.h"

// What the machines share that take an item from the player and hand one back.

namespace sb {

/// The hint pages that some items mark.
class ItemPages {
public:
    using Row = std::pair<std::string, int>;

    ItemPages(std::initializer_list<Row> rows) : rows_(rows) {}
    /// The machine's page for the item, of the machine's level; nothing for an item without a page.
    void mark(const baseGuizi& machine, const std::string& item) const;

private:
    List<Row> rows_;
};

/// Flies the selected item's icon to the target, and consumes the item at once.
void sendSelectedItemTo(const Object& target);

/// Saves the item's put record, under its name followed by the machine's save key.
void recordPut(const baseGuizi& machine, const std::string& item);

/// Gives one use of the item, flying from `from`, and records its pick-up.
void handOver(const baseGuizi& machine, Handle<Object> from, const std::string& item);

/// The child of `origins` that has the picture's place among its siblings. Logs a row that is too short.
Handle<Object> originFor(const Object& picture, const Object& origins);

/// Shows that child and hides the others; all of them when there is none of the name.
void showOnly(Object& parent, std::string_view name);

}  // namespace sb
