#pragma once

#include <string>

#include "engine/scene/object.h"

namespace sb {

/// Shows on each position of a view's mirror of putTrueItem ("pingZiRoot") the item that the close-up last
/// left there. Before the close-up's first visit the mirror stays as the view draws it.
void showPlacedItems(Object& mirror, int level, int scene);

/// Shows in each child of a view's mirror, in order, only its child named by that entry of the text
/// ("cut,op,def"). An empty text changes nothing.
void showForms(Object& mirror, const std::string& text);

}  // namespace sb
