#pragma once

#include "engine/ui/graphic.h"

namespace sb {

/// What a `ScreenPass` does to the picture. Left as it is, it does nothing.
struct Material {
    Color tint;
    Vec2 wave;  ///< How far the picture sways, in canvas units.
    float wavelength = 400;
    float speed = 0;  ///< Waves a second.
    Vec2 ghost;       ///< Where a faint second picture lies.

    static void describe(RecordSchema<Material>& schema);
};

/// Draws everything that lies behind it once more, through a material and over the whole canvas.
class ScreenPass : public Graphic {
public:
    Material material;

    void draw(DrawList& list, const Affine& place, Color shade) const override;
    void check(ContentReport& report) const override;

protected:
    ScreenPass() : Graphic(false) {}
};

}  // namespace sb
