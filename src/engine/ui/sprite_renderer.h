#pragma once

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace sb {

/// A picture that is sorted within its `Layer` by number rather than by its place in the tree. It fills
/// the object's rectangle, or has its own size on an object of none, and lets taps pass.
class SpriteRenderer : public Graphic {
public:
    static void describe(Schema<SpriteRenderer>& schema);
    SpriteRenderer() : Graphic(false) {}

    SpriteRef sprite;
    std::string sortingLayer = "Default";  ///< Or "Background" or "Foreground".
    int sortingOrder = 0;                  ///< Every other graphic counts as 0 in "Default".

    void draw(DrawList& list, const Affine& place, Color shade) const override;
    Rect area() const override;
    Rank rank() const override;
    void check(ContentReport& report) const override;
};

}  // namespace sb
