/*
 * Searches the direct children of an object by name or by whether they are shown, and checks
 * content for missing pictures.
 */
#include "scene_ops/items/item_pictures.h"

namespace sb {

Handle<Object> childNamed(const Object& parent, std::string_view name) {
    for (Object& child : parent.children()) {
        // Of several children with one name, the first counts.
        if (child.name == name) return child;
    }
    return {};
}

// First in child order, not in the order of showing.
Handle<Object> firstShownChild(const Object& parent) {
    for (Object& child : parent.children()) {
        if (child.active()) return child;
    }
    return {};
}

bool allChildrenShown(const Object& parent) {
    for (const Object& child : parent.children()) {
        if (!child.active()) return false;
    }
    return true;
}

void requirePictures(ContentReport& report, const Object& parent, const List<std::string>& items) {
    for (const std::string& item : items) {
        // An empty name asks for no picture.
        report.require(item.empty() || childNamed(parent, item),
                       fmt::format("\"{}\" has no picture of \"{}\"", parent.name, item));
    }
}

}  // namespace sb
