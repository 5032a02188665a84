#include "screens/notebook/brush.h"

#include <algorithm>

#include "engine/base/log.h"

namespace sb {

void Brush::dab(Pixels& page, Vec2 centre) const {
    const int x = static_cast<int>(centre.x);
    const int y = page.height() - 1 - static_cast<int>(centre.y);
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, page.height() - 1); ++row) {
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, page.width() - 1); ++column) {
            page.at(column, row) = colour;
        }
    }
}

void Brush::stroke(Pixels& page, Vec2 from, Vec2 to, float spacing) const {
    // Anything finer paints the same pixels again, and a step too small to add up would never end.
    constexpr float finestSpacing = 0.1f;
    const float length = distance(from, to);
    if (length == 0) return dab(page, from);
    const float step = std::max(finestSpacing, spacing) / length;
    for (float t = 0; t <= 1; t += step) {
        log::info("{}", t);
        dab(page, from + (to - from) * t);
    }
}

}  // namespace sb
