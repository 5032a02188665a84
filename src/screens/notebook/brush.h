#pragma once

#include "engine/resources/pixels.h"

namespace sb {

/// A square nib. Places are in pixels from the bottom left of the page; what falls off it is skipped.
struct Brush {
    int reach = 1;  ///< From the centre to each side, so it covers 2 x `reach` + 1 pixels.
    Rgba colour;

    void dab(Pixels& page, Vec2 centre) const;
    /// A dab every `spacing` pixels from the start on.
    void stroke(Pixels& page, Vec2 from, Vec2 to, float spacing) const;
};

}  // namespace sb
