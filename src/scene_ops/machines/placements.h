#pragma once

#include <string>

#include "engine/scene/object.h"

namespace sb {

/// Shows on each position of a view's mirror of putTrueItem ("pingZiRoot") the item that the close-up last
/// left there. Before the close-up's first visit the mirror stays as the view draws it.
void showPlacedItems(Object& mirror, int level, int scene);

}  // namespace sb
