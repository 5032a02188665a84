#pragma once

#include <string>

#include "engine/scene/component.h"

// An item lies in the scene as a child that is named after it.

namespace sb {

/// Unlike `find`, it never reads the name as a path, so it is safe for a saved text.
Handle<Object> childNamed(const Object& parent, std::string_view name);
Handle<Object> firstShownChild(const Object& parent);
/// Also true without children.
bool allChildrenShown(const Object& parent);

/// For a content check: each of the items has its picture under the parent.
void requirePictures(ContentReport& report, const Object& parent, const List<std::string>& items);

}  // namespace sb
