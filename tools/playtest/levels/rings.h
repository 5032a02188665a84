#pragma once

#include "engine/base/list.h"
#include "engine/graphics/draw_list.h"

namespace sb {

/// Draws a ring round each box; boxes that lie close together share one.
void drawRings(DrawList& list, const List<Rect>& boxes);

}  // namespace sb
